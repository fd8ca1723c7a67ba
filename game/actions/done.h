#pragma once
// Reports that an action has reached its goal. By convention the key is the finishing
// action's own class. The parent passes it up; a sequencer moves to its next step on it.
#include <memory>
#include <string>

#include "game/actions/transition.h"

namespace game {

class Done : public Transition {
 public:
  Done(TypeKey actorAction, std::string reason) : Transition(actorAction, std::move(reason)) {}

  // Done::Make<ActorAutoStart>("Done")
  template <typename Action>
  static std::shared_ptr<Done> Make(std::string reason = {}) {
    return std::make_shared<Done>(TypeKey::Of<Action>(), std::move(reason));
  }
};

}  // namespace game
