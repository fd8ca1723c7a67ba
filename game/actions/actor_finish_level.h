#pragma once
// The last step of a winnable level: it takes the player's control away and starts the
// level's outro. On start it detaches the main character from the input hub's steering,
// stops the camera following and tells the phase hub that the outro starts; every tick
// it holds the character's move vector at zero and reports Done, so it finishes in its
// first tick.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class CameraController;
class CombatController;
class InputManager;

class ActorFinishLevel : public ActorAction {
 public:
  using Factory = engine::Factory<ActorFinishLevel>;

  engine::Ref<engine::SceneObject> inObject;
  CombatController* _combatController = nullptr;
  InputManager* _inputManager = nullptr;
  CameraController* _cameraController = nullptr;

  std::string name() const override { return "ActorFinishLevel"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override { return ActorAction::OnEnd(); }
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  static void describe(engine::TypeBuilder<ActorFinishLevel>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  bool completed = false;
};

}  // namespace game
