#pragma once
// Temple step: put the shield on its stand. Done when the stand (`TempleShieldPlatform`)
// reports the shield in its socket.
#include "game/levels/temple/temple_step.h"

namespace game {

class ActorTempleInstallShield : public TempleStep {
 public:
  using Factory = engine::Factory<ActorTempleInstallShield>;

  engine::Ref<engine::SceneObject> TempleShieldPlatform;

  std::string name() const override { return "ActorTempleInstallShield"; }
  TransitionPtr OnStart() override;
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorTempleInstallShield>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
