/*
 * Simulates the pupil's swing from the object's own movement, frame by frame. Position and
 * velocity of the previous frame are kept, so they are stored last, after the new values have been
 * used.
 */
#include "game/puppet/googly_eye_fake_joint.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"

namespace game {

void GooglyEyeFakeJoint::onStart() {
  _gravity = engine::Physics::gravity(world());
  // Seeds the history so the first frame does not see a jump from the origin.
  _lastPosition = transform().position();
}

void GooglyEyeFakeJoint::update() {
  const float dt = world().time().deltaTime();
  // Avoids dividing by zero when time stands still.
  if (dt <= 0) return;
  const engine::Vector3 position = transform().position();
  const engine::Vector3 velocity = (position - _lastPosition) / dt;
  // With the default 19, a 0.02 s frame moves 38% of the way.
  _currentGravity = engine::lerp(_currentGravity, _gravity - (velocity - _lastVelocity), engine::clamp01(dt * _gravityLerp));
  const engine::Transform* pupil = _pupil.get();
  const engine::Vector3 right = pupil ? pupil->right() : transform().right();
  _rotationSpeed = engine::dot(right, _currentGravity) * _currentGravity.length() * _velocityFromForceM * dt +
                   _rotationSpeed * (1 - dt * _damping);
  transform().rotate({0, 0, _rotationSpeed * dt}, true);
  _lastVelocity = velocity;
  _lastPosition = position;
}

}  // namespace game
