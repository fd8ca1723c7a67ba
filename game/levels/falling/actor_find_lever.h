#pragma once
// Falling level step: find the hidden lever and drop through the hole. On start the
// puppet's gripping hand is snapped to the rope's knot and the puppet hangs limp
// (knocked out for good; user dragging off; the camera on `cameraTarget`). A throw of
// the lever while no drag runs lets it go; on entering the hole (a trigger on the
// "Hole" layer) the collisions between layers 8 and 10 go off for the rest of the game,
// so it falls through the hole's floor, and the step is done on the next tick.
#include "game/levels/falling/hanging_step.h"

namespace game {

class CameraController;

class ActorFindLever : public HangingStep {
 public:
  using Factory = engine::Factory<ActorFindLever>;
  static constexpr float kFallingLimit = 0.5f;
  static constexpr int kCharacterLayer = 8;
  static constexpr int kHoleCoverLayer = 10;

  CameraController* _cameraController = nullptr;
  engine::Ref<engine::SceneObject> cameraTarget;

  ActorFindLever() { _withSpawnPoint = false; }
  std::string name() const override { return "ActorFindLever"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  static void describe(engine::TypeBuilder<ActorFindLever>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
  void OnHole() override;
};

}  // namespace game
