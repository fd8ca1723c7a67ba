#pragma once
// Falling level step: fall onto the closed hole and into it again. On start the
// collisions between layers 8 and 10 come back and the puppet hangs at `spawnPoint`
// from the rope's knot. A throw of the lever while no drag runs lets it go; once it has
// been on the ground for more than 1 s it gets up and the landing counts (`achieved`).
// Each entry into the hole hangs it at the spawn point again (knocked out, `falling`
// set); the step is done ("Survived") when it enters the hole after a landing.
#include "game/levels/falling/hanging_step.h"

namespace game {

class ActorFallBackAgain : public HangingStep {
 public:
  using Factory = engine::Factory<ActorFallBackAgain>;
  static constexpr float kFallingLimit = 0.3f;

  bool achieved = false;

  std::string name() const override { return "ActorFallBackAgain"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  static void describe(engine::TypeBuilder<ActorFallBackAgain>& t) { describeHanging(t, true); }

 protected:
  void OnHole() override;
};

}  // namespace game
