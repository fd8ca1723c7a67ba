#pragma once
// Temple step: find the hidden figure. On start the figure (`Pharaon`) is switched on;
// when the puppet enters the trigger of `PharaonTrigger`, that trigger is switched off
// and the figure moves to `pharaonPosition` (world) over 4 s; done when it gets there.
#include <memory>

#include "engine/math/vector3.h"
#include "game/levels/temple/temple_step.h"

namespace engine {
class Collider;
}

namespace game {

class ActorTempleGetTheEasterEgg : public TempleStep {
 public:
  using Factory = engine::Factory<ActorTempleGetTheEasterEgg>;
  static constexpr float kMoveSeconds = 4;

  engine::Ref<engine::SceneObject> PharaonTrigger;
  engine::Ref<engine::SceneObject> Pharaon;
  engine::Vector3 pharaonPosition{};

  std::string name() const override { return "ActorTempleGetTheEasterEgg"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorTempleGetTheEasterEgg>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  std::shared_ptr<bool> _arrived = std::make_shared<bool>(false);
};

}  // namespace game
