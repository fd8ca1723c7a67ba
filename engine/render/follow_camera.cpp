/*
 * Eases an object towards the place from which its Camera frames the target. lateUpdate takes the
 * view rotation, derives the undamped goal from it, moves current_ part of the way and writes that
 * to the transform. current_ carries the position between frames, so a position written elsewhere
 * is replaced on the next late frame that has a follow target.
 */
#include "engine/render/follow_camera.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace engine {

float FollowCamera::dampingFraction(float dampingSeconds, float dt) {
  if (dampingSeconds <= 0.0f) return 1.0f;
  if (dt <= 0.0f) return 0.0f;
  constexpr float kLogHundred = 4.60517019f;  // ln(100): 1 % left after `dampingSeconds`
  // The exponential makes the result independent of the frame rate: one step of the full damping
  // time leaves 0.01 of the error, and two half steps leave 0.1 * 0.1 = 0.01 too.
  return 1.0f - std::exp(-kLogHundred * dt / dampingSeconds);
}

Quaternion FollowCamera::viewRotation() const {
  if (const Camera* camera = object().getComponentInChildren<Camera>(true)) return camera->transform().rotation();
  return transform().rotation();
}

Vector3 FollowCamera::framedPosition() const { return framedPosition(viewRotation()); }

Vector3 FollowCamera::framedPosition(Quaternion view) const {
  const Transform* target = follow.get();
  if (!target) return transform().position();
  const Vector3 aim = target->position() + trackedObjectOffset;
  return aim - (view * Vector3::forward()) * cameraDistance;
}

void FollowCamera::lateUpdate() {
  if (!follow) return;
  // Found once a frame: the search for the Camera walks the children.
  const Quaternion view = viewRotation();
  const Vector3 desired = framedPosition(view);
  if (!placed_) {
    current_ = desired;
    placed_ = true;
  } else {
    const float dt = world().time().deltaTime();
    // Rotated into camera space so that each damping value acts along one camera axis; the scaled
    // error is rotated back before it is added.
    Vector3 error = inverse(view) * (desired - current_);
    if (dt != fractionsDt_ || damping != fractionsDamping_) {  // the same each frame at a fixed frame time
      for (int axis = 0; axis < 3; ++axis) fractions_[axis] = dampingFraction(damping[axis], dt);
      fractionsDt_ = dt;
      fractionsDamping_ = damping;
    }
    for (int axis = 0; axis < 3; ++axis) error[axis] *= fractions_[axis];
    current_ += view * error;
  }
  transform().setPosition(current_);
  if (const Transform* look = lookAt.get()) {
    const Vector3 toTarget = look->position() - current_;
    // Closer than about 1e-5 units there is no usable direction, so the old rotation stays.
    if (toTarget.sqrLength() > 1e-10f) transform().setRotation(Quaternion::lookRotation(toTarget));
  }
}

}  // namespace engine
