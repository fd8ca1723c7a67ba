/*
 * Each physics step turns one reading of the body's velocity into a drag value, then, if enabled,
 * blends that same reading toward the facing and writes it back.
 */
#include "game/puppet/limit_velocity_based_on_direction.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace game {

void LimitVelocityBasedOnDirection::onCreate() { _rigidbody = object().getComponent<engine::Rigidbody>(); }

float LimitVelocityBasedOnDirection::DragFor(float a) const {
  if (a > _zeroDragDOTThreshold) return extraSpineDrag;
  // Reaching this branch means _maxDragDOTThreshold < a <= _zeroDragDOTThreshold, so the divisor
  // is positive; equal thresholds skip it. With the defaults, a = 0.25 gives 6 * 1 * 0.15 / 0.3 =
  // 3.
  if (a > _maxDragDOTThreshold)
    return extraSpineDrag +
           _drag * limitVelocityM * (_zeroDragDOTThreshold - a) / (_zeroDragDOTThreshold - _maxDragDOTThreshold);
  return extraSpineDrag + _drag * limitVelocityM;
}

void LimitVelocityBasedOnDirection::fixedUpdate() {
  engine::Rigidbody* body = _rigidbody.get();
  if (!body) return;
  const engine::Vector3 forward = transform().forward();
  engine::Vector3 velocity = body->velocity();
  body->setDrag(DragFor(engine::dot(velocity.normalized(), forward)));
  if (_differenceForce > 0 && limitVelocityM > 0) {
    engine::Vector3 flat = forward;
    flat.y = 0;
    flat = flat.normalized();
    const float share = engine::clamp01(_differenceForce * world().time().deltaTime() * limitVelocityM);
    velocity = velocity + (flat * velocity.length() - velocity) * share;
    body->setVelocity(velocity);
  }
}

}  // namespace game
