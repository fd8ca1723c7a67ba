#pragma once
// A guard's pause at a patrol point: it stops and stands for 3.5 s, then 2 s more,
// then changes back to the patrol, GuardAction.
#include <memory>
#include <string>

#include "game/actions/actor_action.h"
#include "game/actions/wait_for_seconds.h"

namespace game {

class RelaxAction : public ActorAction {
 public:
  using Factory = engine::Factory<RelaxAction>;
  static void describe(engine::TypeBuilder<RelaxAction>&) {}

  static constexpr float kRelaxSeconds = 3.5f;
  static constexpr float kTurnSeconds = 2.0f;

  std::string name() const override { return "RelaxAction"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  bool completed = false;

 private:
  std::shared_ptr<WaitForSeconds> _waitForRelax;
  std::shared_ptr<WaitForSeconds> _waitForTurn;
};

}  // namespace game
