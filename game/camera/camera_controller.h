#pragma once
// The scene's camera rig hub. It does not move the camera: the virtual camera
// (engine::FollowCamera, on the game camera's object or a parent of it) follows
// `cameraTarget` with damping, distance and offset; this component moves that target
// each frame, onto the main player's body centre (`overrideTarget`) or along the world
// z axis with the hindmost main player (track mode), and offers a short shake of the
// camera's local position.
//
// Nothing moves until a main player registers with the players registry; then the
// virtual camera is pointed at `cameraTarget`, once per scene.
//
// Put the Camera on a child of the FollowCamera's object: the follow writes the rig's
// position, the shake the camera's local position, and the two add up.
//
//   {"type": "CameraController", "Camera": {"ref": "CameraRig/Main Camera"},
//    "cameraTarget": {"ref": "CameraTarget"}, "overrideTarget": true}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class FollowCamera;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Fow_Script;
class IPlayerControl;
class InputManager;
class HittingDamage;
class PlayersManager;

class CameraController : public engine::Component {
 public:
  static constexpr float kShakeDuration = 0.3f;
  static constexpr float kShakeMagnitude = 0.1f;

  static void describe(engine::TypeBuilder<CameraController>& t);

  void onStart() override;
  void onDestroy() override;
  // A shake cut short by disabling puts the camera back where it rested.
  void onDisable() override;
  void update() override;

  // The virtual camera follows `target` from now on.
  void SetCameraTarget(engine::Transform& target);
  void SetFollow(bool value) { follow = value; }
  // Hands `fowObject` to the fog of war as its plane and switches the fog on (the
  // temple level); without a fog component it logs an error and nothing happens.
  void EnableFow(engine::SceneObject* fowObject);
  // A short shake, unless one is running.
  void CameraJittering(const HittingDamage& hit);
  void CameraJittering();
  // The shake routine (exposed for level nodes that want another strength).
  engine::Routine Shake(float duration, float magnitude);

  InputManager* _inputManager = nullptr;
  // The players registry of the scene (injected when bound, else the registry found
  // in the loaded scenes).
  PlayersManager* _playersManager = nullptr;
  engine::Ref<engine::Camera> Camera;
  // The fog-of-war component on the game camera, disabled until EnableFow.
  engine::Ref<Fow_Script> _fow;
  engine::Ref<engine::FollowCamera> _virtualCamera;
  // The framing settings that level nodes write (cameraDistance, trackedObjectOffset):
  // with this engine they live on the virtual camera itself.
  engine::Ref<engine::FollowCamera> virtualCamTranspose;
  bool overrideTarget = false;
  engine::Ref<engine::SceneObject> cameraTarget;
  bool follow = true;
  bool enable = false;
  bool isShake = false;
  bool targetSetDelayCor = false;
  // The last steering vector heard (stored, not otherwise used).
  engine::Vector2 joystickVector{};

 private:
  void OnMainPlayerRegistered(IPlayerControl* player);
  void OnJoystick(engine::Vector2 vector) { joystickVector = vector; }
  void HookUp();

  engine::Ref<PlayersManager> players_;
  bool subscribedInput_ = false;
  engine::Vector3 shakeRest_{};
};

}  // namespace game
