/*
 * Moves a target object for the virtual camera to follow, and shakes the camera's own local
 * position. onStart finds the virtual camera and the players registry; HookUp, run at once or on
 * the first registration event, joins camera and target and opens the gate that update checks. The
 * shake runs as a routine beside this and shares isShake and shakeRest_ with onDisable, which has
 * to finish the job when the routine is cut short.
 */
#include "game/camera/camera_controller.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "game/composition/players_manager.h"
#include "game/input/input_manager.h"
#include "game/levels/temple/fow_script.h"
#include "game/puppet/i_player_control.h"

namespace game {

void CameraController::describe(engine::TypeBuilder<CameraController>& t) {
  t.inject("_inputManager", &CameraController::_inputManager, /*optional*/ true);
  t.inject("_playersManager", &CameraController::_playersManager, /*optional*/ true);
  t.field("Camera", &CameraController::Camera);
  t.field("_fow", &CameraController::_fow);
  t.field("overrideTarget", &CameraController::overrideTarget);
  t.field("cameraTarget", &CameraController::cameraTarget);
  t.field("follow", &CameraController::follow);
}

void CameraController::onStart() {
  enable = false;
  targetSetDelayCor = false;
  if (Camera) {
    engine::SceneObject& cameraObject = Camera->object();
    _virtualCamera = cameraObject.getComponentInParent<engine::FollowCamera>(true);
    // Children are searched only when the search upward finds nothing.
    if (!_virtualCamera) _virtualCamera = cameraObject.getComponentInChildren<engine::FollowCamera>(true);
    virtualCamTranspose = _virtualCamera;
  }
  players_ = _playersManager ? _playersManager : PlayersManager::Instance();
  if (!players_) return;
  players_->MainPlayerRegisteredEvent.subscribe(this, &CameraController::OnMainPlayerRegistered);
  // A main player that registered before this rig started still gets the camera.
  if (!players_->mainPlayer.empty()) HookUp();
}

void CameraController::onDestroy() {
  if (players_) players_->MainPlayerRegisteredEvent.unsubscribe(this, &CameraController::OnMainPlayerRegistered);
  if (subscribedInput_ && _inputManager) _inputManager->EmitVector.unsubscribe(this, &CameraController::OnJoystick);
}

void CameraController::OnMainPlayerRegistered(IPlayerControl*) { HookUp(); }

void CameraController::HookUp() {
  // A latch: when further players register, the camera is not pointed again, so a target given
  // later through SetCameraTarget stays in force.
  if (targetSetDelayCor) return;
  targetSetDelayCor = true;
  enable = true;
  if (_virtualCamera && cameraTarget) _virtualCamera->setFollow(&cameraTarget->transform());
  if (_inputManager && !subscribedInput_) {
    _inputManager->EmitVector.subscribe(this, &CameraController::OnJoystick);
    subscribedInput_ = true;
  }
}

void CameraController::update() {
  if (!enable || !players_ || !cameraTarget) return;
  const std::vector<IPlayerControl*>& players = players_->mainPlayer;
  if (players.empty()) return;
  // Infinity stands for "no player seen": null entries are skipped, and a list of nulls leaves the
  // target where it is. Players at z 4, 9 and 6 put the target at (0, 0, 4) in track mode.
  float smallestZ = std::numeric_limits<float>::infinity();
  for (IPlayerControl* player : players)
    if (player) smallestZ = std::min(smallestZ, player->transform().position().z);
  if (overrideTarget) {
    if (follow && players.front()) cameraTarget->transform().setPosition(players.front()->GetBodyCenter());
  } else if (smallestZ < std::numeric_limits<float>::infinity()) {
    cameraTarget->transform().setPosition({0, 0, smallestZ});
  }
}

void CameraController::onDisable() {
  if (!isShake) return;
  isShake = false;
  if (Camera) Camera->transform().setLocalPosition(shakeRest_);
}

void CameraController::SetCameraTarget(engine::Transform& target) {
  if (_virtualCamera) _virtualCamera->setFollow(&target);
}

void CameraController::EnableFow(engine::SceneObject* fowObject) {
  Fow_Script* fow = _fow.get();
  if (!fow) {
    engine::Log::error("CameraController: EnableFow without a fog component (_fow); the fog stays off");
    return;
  }
  // The plane is stored first, so it is in place when the component is enabled.
  fow->prefab_fowPlane = fowObject;
  fow->setEnabled(true);
}

void CameraController::CameraJittering(const HittingDamage&) { CameraJittering(); }

void CameraController::CameraJittering() {
  // A hit during a shake is dropped; a second routine would record a displaced position as the
  // rest position.
  if (isShake || !Camera) return;
  startRoutine(Shake(kShakeDuration, kShakeMagnitude));
}

engine::Routine CameraController::Shake(float duration, float magnitude) {
  isShake = true;
  engine::Ref<engine::Camera> camera = Camera;
  shakeRest_ = camera ? camera->transform().localPosition() : engine::Vector3{};
  const engine::Vector3 rest = shakeRest_;
  float elapsed = 0;
  // The camera is tested again after each wait, since it may be gone by the next frame.
  while (elapsed < duration && camera) {
    elapsed += world().time().deltaTime();
    // Full strength for the first three quarters, then a linear fade: with a duration of 0.3,
    // damping is 1 at 0.15 seconds, 0.5 at 0.2625 and 0 at 0.3.
    const float damping = 1 - engine::clamp(4 * elapsed / duration - 3, 0.0f, 1.0f);
    engine::Random& random = world().random();
    const float x = random.range(-1.0f, 1.0f) * magnitude * damping;
    const float y = random.range(-1.0f, 1.0f) * magnitude * damping;
    camera->transform().setLocalPosition({x, y, rest.z});
    co_await engine::nextFrame();
  }
  if (camera) camera->transform().setLocalPosition(rest);
  isShake = false;
}

}  // namespace game
