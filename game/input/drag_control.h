#pragma once
// Pulls a rigid body of a puppet (a hand, the torso, any part) toward a moving point
// through a spring, so that the rest of the ragdoll follows. The point is a kinematic
// child object "Rigidbody dragger" carrying the spring joint; the drag routine moves it
// to `newDragPosition` every frame while a drag runs.
//
//   StartDrag(body)                    start at the body's position (a procedural drag)
//   SetPositionOverTime(point, 1)      glide the point there with the physics steps,
//                                      then EndDrag by itself
//   SnapToTransformOverTime(hand, target, 10, 2)
//   wait until dragMode == DragMode::None
//
// While a drag runs the body gets linear drag 5 and angular drag 2; one frame after
// EndDrag the routine restores the body's own values, lets go of it and only then
// sets `dragMode` to None.
//
//   {"type": "DragControl", "dragMode": 2, "userDratEnabled": true}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "game/input/drag_mode.h"

namespace engine {
class Camera;
class Rigidbody;
class SceneObject;
class SpringJoint;
}  // namespace engine

namespace game {

class CameraController;

class DragControl : public engine::Component {
 public:
  static constexpr float k_Spring = 100;
  static constexpr float k_Damper = 5;
  static constexpr float k_Drag = 5;
  static constexpr float k_AngularDrag = 2;
  static constexpr float k_Distance = 0.1f;
  static constexpr bool k_AttachToCenterOfMass = false;
  // The snap routine pushes the hand toward the target with this force every frame
  // and ends once the hand is closer than kSnapReach.
  static constexpr float kSnapForce = 10;
  static constexpr float kSnapReach = 0.1f;

  static void describe(engine::TypeBuilder<DragControl>& t);

  void onStart() override;
  // A drag cut short by disabling the component still gives the body back.
  void onDisable() override;

  // The body on the spring, or null.
  engine::Rigidbody* DraggingBody() const;
  // A new drag stops the previous drag's glide and snap. An inactive or disabled drag
  // control refuses the drag with an error line and changes nothing.
  void StartDrag(engine::Rigidbody& rigidbody);
  void StartDrag(engine::Vector3 position, engine::Rigidbody& rigidbody);
  void EndDrag();
  void SetPosition(engine::Vector3 position) { newDragPosition = position; }
  engine::Tween SetPositionOverTime(engine::Vector3 position, float time);
  // `speed` is not used: `threshold` is both the time limit (seconds) and the speed of
  // the drag point (units per second).
  void SnapToTransformOverTime(engine::SceneObject& hand, engine::SceneObject& target, float speed, float threshold);
  void SetUserDragEnabled(bool value) { userDratEnabled = value; }

  // The camera of the injected camera controller, remembered before the first frame
  // (for finger dragging; null without a controller).
  engine::Camera* DragCamera() const { return _camera; }

  CameraController* _cameraController = nullptr;
  DragMode dragMode = DragMode::Procedural;
  engine::Ref<engine::SpringJoint> m_SpringJoint;
  bool dragActivated = false;
  engine::Vector3 newDragPosition{};
  bool proceduralDrag = false;
  bool userDratEnabled = true;
  engine::RoutineHandle SnapToTransformOverTimeCoroutine{};
  float t = 0;

 private:
  void EnsureDragger();
  // False (with an error line) when the component cannot run a drag.
  bool CanDrag(const engine::Rigidbody& rigidbody) const;
  engine::Routine DragObject();
  engine::Routine SnapRoutine(engine::Ref<engine::SceneObject> hand, engine::Ref<engine::SceneObject> target,
                              float threshold);
  // Gives the connected body its own drag values back and lets go of it.
  void Release();

  engine::Camera* _camera = nullptr;
  engine::RoutineHandle dragRoutine_{};
  bool dragRoutineRunning_ = false;
  engine::Ref<engine::Rigidbody> draggedBody_;
  float savedDrag_ = 0;
  float savedAngularDrag_ = 0;
  bool dragSaved_ = false;
  engine::Tween positionTween_;
};

}  // namespace game
