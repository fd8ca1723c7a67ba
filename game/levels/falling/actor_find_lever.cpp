/*
 * Grips the knot, waits for the lever and then for the hole. The handlers only set flags: the
 * lever's sets `completed`, which makes Tick let go, and OnHole sets `falling`, which makes Tick
 * return the result.
 */
#include "game/levels/falling/actor_find_lever.h"

#include <limits>

#include "engine/graph/graph_port.h"
#include "engine/physics/physics.h"
#include "game/actions/done.h"
#include "game/camera/camera_controller.h"
#include "game/input/drag_control.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorFindLever::describe(engine::TypeBuilder<ActorFindLever>& t) {
  // False leaves `spawnPoint` out of the fields, in line with the constructor's `_withSpawnPoint`,
  // which leaves out its port and check.
  describeHanging(t, false);
  t.inject("_cameraController", &ActorFindLever::_cameraController);
  Exposed::Field(t, "cameraTarget", &ActorFindLever::cameraTarget);
}

void ActorFindLever::declarePorts(engine::PortBuilder& ports) {
  HangingStep::declarePorts(ports);
  ports.input("cameraTarget", cameraTarget);
}

TransitionPtr ActorFindLever::OnStart() {
  completed = false;
  Hook();
  Grip();
  IPlayerControl& puppet = Puppet();
  puppet.KnockOut(std::numeric_limits<float>::infinity());
  _dragControl->SetUserDragEnabled(false);
  if (cameraTarget && _cameraController) _cameraController->SetCameraTarget(cameraTarget->transform());
  puppet.SetMaintainHeight(false);
  return ActorAction::OnStart();
}

void ActorFindLever::OnHole() {
  falling = true;
  // Nothing in this class turns these collisions on again; ActorFallBackAgain does so when it
  // starts.
  engine::Physics::ignoreLayerCollision(kCharacterLayer, kHoleCoverLayer, true);
  Puppet().SetMaintainHeight(false);
}

TransitionPtr ActorFindLever::Tick() {
  if (completed) LetGo(kFallingLimit);
  if (falling) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Finished");
  return nullptr;
}

}  // namespace game
