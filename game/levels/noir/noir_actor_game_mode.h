#pragma once
// Noir level mode, under its own root for the whole level: on start the detective's hat
// goes onto the puppet's "HeadSocket" (zero local position), the game camera's
// background turns black, and the puppet's skin renderers are re-dressed: those named
// "human" get `detectiveBody`, those named "human_head" `detectiveHead`. It never
// finishes and never ticks children.
#include <memory>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "game/levels/level_step.h"

namespace game {

class CameraController;

class NoirActorGameMode : public LevelStep {
 public:
  using Factory = engine::Factory<NoirActorGameMode>;
  static void describe(engine::TypeBuilder<NoirActorGameMode>& t);

  std::string name() const override { return "NoirActorGameMode"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override { return nullptr; }
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  engine::Ref<engine::SceneObject> _hat;
  std::shared_ptr<engine::Material> detectiveHead;
  std::shared_ptr<engine::Material> detectiveBody;
  CameraController* _cameraController = nullptr;
  bool completed = false;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
