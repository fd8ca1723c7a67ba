#pragma once
// Falling level challenge: three falls through the hole, each within 4 s of the one
// before. It hangs the puppet like ActorFallBackAgain (without touching the layer
// collisions); every hole entry hangs it again, restarts `fallingTimer` and counts a
// fall ("Falls: n"); more than 4 s without one resets the count ("Falls RESET: n").
// After more than two falls it raises its end hooks on every tick. It never returns
// Done, so a level places it where it cannot stop a win.
#include "game/levels/falling/hanging_step.h"

namespace game {

class ActorMadFalling : public HangingStep {
 public:
  using Factory = engine::Factory<ActorMadFalling>;
  static constexpr float kFallingLimit = 0.3f;
  static constexpr float kResetAfter = 4;

  float fallingTimer = 0;
  float numberOfFalls = 0;

  std::string name() const override { return "ActorMadFalling"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  static void describe(engine::TypeBuilder<ActorMadFalling>& t) { describeHanging(t, true); }

 protected:
  void OnHole() override;
};

}  // namespace game
