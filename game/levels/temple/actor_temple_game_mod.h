#pragma once
// Temple game mode: on start it hands the fog plane (`inObject`, an object with a
// MeshRenderer) to the camera's fog of war and switches the fog on; done on its first tick.
#include "game/levels/level_step.h"

namespace game {

class CameraController;

class ActorTempleGameMod : public LevelStep {
 public:
  using Factory = engine::Factory<ActorTempleGameMod>;

  CameraController* _cameraController = nullptr;
  engine::Ref<engine::SceneObject> inObject;

  std::string name() const override { return "ActorTempleGameMod"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorTempleGameMod>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  bool completed = false;
};

}  // namespace game
