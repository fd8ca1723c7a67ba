#pragma once
// Temple step: put the gem on its platform. Done when the platform (`TempleGemPlatform`)
// reports the gem in its socket. While the step runs, entering any trigger volume with
// something in the right hand makes the puppet drop the torch (`TempleTorchlight`), which
// can then no longer be taken.
#include "game/levels/temple/temple_step.h"

namespace engine {
class Collider;
}

namespace game {

class ActorTempleInstallGem : public TempleStep {
 public:
  using Factory = engine::Factory<ActorTempleInstallGem>;

  engine::Ref<engine::SceneObject> TempleGemPlatform;
  engine::Ref<engine::SceneObject> TempleTorchlight;

  std::string name() const override { return "ActorTempleInstallGem"; }
  TransitionPtr OnStart() override;
  TransitionPtr OnEnd() override;
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorTempleInstallGem>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  bool running_ = false;
};

}  // namespace game
