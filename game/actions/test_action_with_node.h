#pragma once
// A bare action for trying graphs out: it runs its children and cannot be ended,
// suspended or resumed (NotImplementedError). Its start does not start its children's
// hooks or raise its start callbacks.
#include "game/actions/actor_action.h"

namespace game {

class TestActionWithNode : public ActorAction {
 public:
  using Factory = engine::Factory<TestActionWithNode>;

  std::string name() const override { return "TestActionWithNode"; }
  TransitionPtr OnStart() override { return nullptr; }
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;
};

}  // namespace game
