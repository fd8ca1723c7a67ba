#pragma once
// The root of an actor graph: the kind of action node the graph processor ticks each
// frame. It runs its children as a state machine. A machine nested under another
// action is ticked by its parent only.
#include "game/actions/actor_action.h"

namespace game {

class ActionsStateMachine : public ActorAction {
 public:
  using Factory = engine::Factory<ActionsStateMachine>;

  std::string name() const override { return "ActionsStateMachine"; }
  bool HasProcessStep() const override { return true; }
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  // Node processing: a root ticks its runtime instance (the result is dropped), then
  // the framework's default step runs.
  void process() override;
};

}  // namespace game
