#pragma once
// Temple step: take the torch. On start the torch (`TempleTorchlight`) shakes loose for
// 1 s and falls, and the gem platform (`TempleGemPlatform`) rises. Done when the torch is
// taken into a hand; the entrance blocker (`TempleEnterCollider`) is then switched off.
#include "game/levels/temple/temple_step.h"

namespace game {

class ActorTempleFirstTorchlight : public TempleStep {
 public:
  using Factory = engine::Factory<ActorTempleFirstTorchlight>;
  static constexpr float kShakeSeconds = 1;
  static constexpr float kShakeStrength = 0.035f;

  engine::Ref<engine::SceneObject> TempleTorchlight;
  engine::Ref<engine::SceneObject> TempleEnterCollider;
  engine::Ref<engine::SceneObject> TempleGemPlatform;

  std::string name() const override { return "ActorTempleFirstTorchlight"; }
  TransitionPtr OnStart() override;
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorTempleFirstTorchlight>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTorchTaken();
};

}  // namespace game
