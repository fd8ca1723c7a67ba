#pragma once
// Asks the parent machine to switch to the named sibling and to record the left action
// on its suspended stack. The parent also passes it up to its own parent.
#include <memory>
#include <string>

#include "game/actions/transition.h"

namespace game {

class SuspendFor : public Transition {
 public:
  SuspendFor(TypeKey actorAction, std::string reason) : Transition(actorAction, std::move(reason)) {}

  // SuspendFor::Make<ActorDialog>("Talk")
  template <typename Action>
  static std::shared_ptr<SuspendFor> Make(std::string reason = {}) {
    return std::make_shared<SuspendFor>(TypeKey::Of<Action>(), std::move(reason));
  }
};

}  // namespace game
