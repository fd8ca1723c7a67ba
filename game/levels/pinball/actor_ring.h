#pragma once
// Pinball step: done once the puppet enters a trigger volume tagged "PinRing".
#include "game/levels/pinball/pinball_step.h"

namespace engine {
class Collider;
}

namespace game {

class ActorRing : public PinballStep {
 public:
  using Factory = engine::Factory<ActorRing>;
  static void describe(engine::TypeBuilder<ActorRing>& t);

  std::string name() const override { return "ActorRing"; }
  TransitionPtr OnStart() override;

 private:
  void OnTrigger(engine::Collider& trigger);
  bool _hooked = false;
};

}  // namespace game
