#pragma once
// Temple step: light the final gem. Done when the beam reaches the final gem
// (`TempleFinalGem` raises FinalGemResolved, every frame the beam touches it); then the
// signs (`Signs`) come on and the fog plane (`Fog`) goes off. `TempleTorchlight` is not read.
#include "game/levels/temple/temple_step.h"

namespace game {

class ActorTempleBeamLight : public TempleStep {
 public:
  using Factory = engine::Factory<ActorTempleBeamLight>;

  engine::Ref<engine::SceneObject> TempleTorchlight;  // not read
  engine::Ref<engine::SceneObject> TempleFinalGem;
  engine::Ref<engine::SceneObject> Signs;
  engine::Ref<engine::SceneObject> Fog;

  std::string name() const override { return "ActorTempleBeamLight"; }
  TransitionPtr OnStart() override;
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorTempleBeamLight>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnResolved();
};

}  // namespace game
