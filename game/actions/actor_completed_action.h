#pragma once
// A step that is done at once: every tick reports Done ("Done").
#include "game/actions/actor_action.h"

namespace game {

class ActorCompletedAction : public ActorAction {
 public:
  using Factory = engine::Factory<ActorCompletedAction>;

  std::string name() const override { return "Completed"; }
  TransitionPtr Tick() override;
  // Not meant to be suspended or resumed: NotImplementedError.
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;
};

}  // namespace game
