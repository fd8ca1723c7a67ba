#pragma once
// Pinball step: hit 60 % (rounded) of the objects of the CollisionCounter on `inObject`.
// A contact with one of its objects that carries a CollisionObject counts once: the
// object leaves the counter's list. An empty list needs nothing. The count is kept when
// the step starts again.
#include "game/levels/pinball/pinball_step.h"

namespace engine {
struct Collision;
}

namespace game {

class ActorCollisionPercent : public PinballStep {
 public:
  using Factory = engine::Factory<ActorCollisionPercent>;
  static void describe(engine::TypeBuilder<ActorCollisionPercent>& t);

  std::string name() const override { return "ActorCollisionPercent"; }
  void CheckReferences() const override;
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  int counter = 0;
  int nedeedCount = 0;

 private:
  void OnContact(const engine::Collision& collision);
  bool _hooked = false;
};

}  // namespace game
