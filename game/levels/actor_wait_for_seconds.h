#pragma once
// A step that waits: finishes on the tick after its timer (reset on start, counting the
// scaled frame time) passes `seconds`. It runs no children while it waits.
#include "game/actions/actor_action.h"

namespace game {

class ActorWaitForSeconds : public ActorAction {
 public:
  using Factory = engine::Factory<ActorWaitForSeconds>;

  float seconds = 0;

  std::string name() const override { return "ActorWaitForSeconds"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  static void describe(engine::TypeBuilder<ActorWaitForSeconds>& t);

 private:
  float t = 0;
};

}  // namespace game
