/*
 * Closes a level by taking movement away from the player, stopping the camera's follow and
 * starting the combat outro, then reports Done on the next tick. OnStart must come first, and the
 * actor needs a player control, which Tick uses without a check.
 */
#include "game/actions/actor_finish_level.h"

#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/actions/i_actor.h"
#include "game/camera/camera_controller.h"
#include "game/combat/combat_controller.h"
#include "game/input/input_manager.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorFinishLevel::describe(engine::TypeBuilder<ActorFinishLevel>& t) {
  Exposed::Field(t, "inObject", &ActorFinishLevel::inObject);
  t.inject("_combatController", &ActorFinishLevel::_combatController);
  t.inject("_inputManager", &ActorFinishLevel::_inputManager);
  t.inject("_cameraController", &ActorFinishLevel::_cameraController);
}

void ActorFinishLevel::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr ActorFinishLevel::OnStart() {
  IPlayerControl* player = _actor->GetPlayerControl();
  // With the handler still attached, later input could overwrite the zero vector that Tick sets.
  _inputManager->EmitVector.unsubscribe(player, &IPlayerControl::SetMoveVector);
  _cameraController->SetFollow(false);
  _combatController->OutroStarts();
  completed = true;
  return ActorAction::OnStart();
}

TransitionPtr ActorFinishLevel::Tick() {
  _actor->GetPlayerControl()->SetMoveVector(engine::Vector2::zero());
  // OnStart has set the flag, so a started step skips this branch and its children are not ticked.
  if (!completed) return ActorAction::Tick();
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
}

}  // namespace game
