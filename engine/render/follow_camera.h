#pragma once
// A virtual camera: keeps its object framed on a target.
//
// Each late frame it moves its object's position towards
//   target position + trackedObjectOffset - forward * cameraDistance
// where forward is the viewing direction of the Camera on this object or its children
// (the object's own forward when there is none). The approach is damped on each axis
// of the camera's own space: with damping d seconds on an axis, the remaining error on
// that axis shrinks by the factor exp(-ln(100) * dt / d) per frame, so 99 % of a jump
// is covered in d seconds; d = 0 follows at once. The first frame after enabling (or
// after snap()) jumps straight to the framed position.
//
// Only the position is written, so a rotation set by game logic stays. With `lookAt`
// set it also turns the object to face that target. Put the Camera on a child object
// when something else (a shake) should write the camera's local position as well.
//
// Authored as {"type": "FollowCamera", "follow": {"ref": "Player"}, "lookAt": null,
// "cameraDistance": 10, "trackedObjectOffset": [0, 1, 0], "damping": [1, 1, 1]}.
#include <limits>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class FollowCamera : public Component {
 public:
  // The fraction of the remaining error covered in one frame of dt seconds.
  static float dampingFraction(float dampingSeconds, float dt);

  void setFollow(Ref<Transform> target) { follow = std::move(target); }
  void setLookAt(Ref<Transform> target) { lookAt = std::move(target); }
  // The framed position for the current target, without damping.
  Vector3 framedPosition() const;
  // Jump to the framed position on the next late frame.
  void snap() { placed_ = false; }

  void onEnable() override { placed_ = false; }
  void lateUpdate() override;

  static void describe(TypeBuilder<FollowCamera>& t) {
    t.field("follow", &FollowCamera::follow);
    t.field("lookAt", &FollowCamera::lookAt);
    t.field("cameraDistance", &FollowCamera::cameraDistance);
    t.field("trackedObjectOffset", &FollowCamera::trackedObjectOffset);
    t.field("damping", &FollowCamera::damping);
  }

  Ref<Transform> follow;
  Ref<Transform> lookAt;
  float cameraDistance = 10.0f;
  Vector3 trackedObjectOffset{};
  Vector3 damping{1.0f, 1.0f, 1.0f};  // seconds, per camera axis (x, y, z)

 private:
  Quaternion viewRotation() const;
  Vector3 framedPosition(Quaternion view) const;

  Vector3 current_{};
  bool placed_ = false;
  // dampingFraction of each axis, for the frame time and damping they were made for
  // (none yet: NaN equals no frame time).
  Vector3 fractions_{};
  float fractionsDt_ = std::numeric_limits<float>::quiet_NaN();
  Vector3 fractionsDamping_{};
};

}  // namespace engine
