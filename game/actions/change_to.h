#pragma once
// Asks the parent machine to switch to the sibling action of the named class. The
// parent consumes it: it does not travel further up.
#include <memory>
#include <string>

#include "game/actions/transition.h"

namespace game {

class ChangeTo : public Transition {
 public:
  ChangeTo(TypeKey actorAction, std::string reason) : Transition(actorAction, std::move(reason)) {}

  // ChangeTo::Make<ActorFalling>("StartsFalling")
  template <typename Action>
  static std::shared_ptr<ChangeTo> Make(std::string reason = {}) {
    return std::make_shared<ChangeTo>(TypeKey::Of<Action>(), std::move(reason));
  }
};

}  // namespace game
