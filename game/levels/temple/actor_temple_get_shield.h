#pragma once
// Temple step: take the shield. On start the shield (`TempleShield`, an object with a
// TempleTorchlight and a Carriable) shakes loose for 3 s and falls; done when it is
// taken into a hand.
#include "game/levels/temple/carried_item_step.h"

namespace game {

class ActorTempleGetShield : public CarriedItemStep {
 public:
  using Factory = engine::Factory<ActorTempleGetShield>;
  static constexpr float kShakeSeconds = 3;
  static constexpr float kShakeStrength = 0.1f;

  engine::Ref<engine::SceneObject> TempleShield;

  std::string name() const override { return "ActorTempleGetShield"; }
  TransitionPtr OnStart() override;
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorTempleGetShield>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
