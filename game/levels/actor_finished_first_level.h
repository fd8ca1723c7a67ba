#pragma once
// The tutorial's bookkeeping step: done at once. Its start runs the base start and end,
// so its children never stay running; every tick reports Done.
#include "game/actions/actor_action.h"
#include "game/util/not_implemented_error.h"

namespace game {

class ActorFinishedFirstLevel : public ActorAction {
 public:
  using Factory = engine::Factory<ActorFinishedFirstLevel>;

  std::string name() const override { return "Actor Finished First Level"; }
  TransitionPtr OnStart() override {
    ActorAction::OnStart();
    return ActorAction::OnEnd();
  }
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { throw NotImplementedError(); }
  TransitionPtr OnResume() override { throw NotImplementedError(); }

  static void describe(engine::TypeBuilder<ActorFinishedFirstLevel>&) {}
};

}  // namespace game
