/*
 * Steers a character through ActorHubAccess and senses the ground under its feet. SetPlayerControl
 * comes first, since it finds the feet from which SenseGround casts its rays each frame.
 * SetMoveVector and HoldMoveVector write the animation parameters and the body velocity together,
 * while SlowDown and SpeedUp only set speedModifier, which takes effect at the next SetMoveVector.
 * MoveTo goes another way and hands its direction to the hub.
 */
#include "game/actions/actor_locomotion.h"

#include <cmath>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ik/aim_ik.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/actions/actor_hub_access.h"
#include "game/actions/i_actor_body.h"
#include "game/actions/i_actor_vision.h"

namespace game {

void ActorLocomotion::describe(engine::TypeBuilder<ActorLocomotion>& t) {
  t.inject("_actorVision", &ActorLocomotion::_actorVision);
  t.inject("_actorBody", &ActorLocomotion::_actorBody);
  t.field("speedModifier", &ActorLocomotion::speedModifier);
  t.field("lookAt", &ActorLocomotion::lookAt);
  t.field("aimTarget", &ActorLocomotion::aimTarget);
}

void ActorLocomotion::SetPlayerControl(IPlayerControl* value) {
  _playerControl = value;
  // Clearing first keeps the previous character's feet from being sensed when the new one is null.
  leftLeg = nullptr;
  rightLeg = nullptr;
  if (!value) return;
  engine::Transform& root = ActorHubAccess::Root(*value);
  leftLeg = root.findDeep("Left Leg_end");
  rightLeg = root.findDeep("Right Leg_end");
  if (!leftLeg.get() || !rightLeg.get())
    engine::Log::warning("ActorLocomotion: the character {0} lacks a foot (\"Left Leg_end\", \"Right Leg_end\")",
                         root.object().name());
}

void ActorLocomotion::update() { SenseGround(world().time().deltaTime()); }

void ActorLocomotion::SenseGround(float deltaTime) {
  engine::Transform* right = rightLeg.get();
  engine::Transform* left = leftLeg.get();
  // Without feet there is nothing to sense; the state stays as it was. A single
  // missing foot counts as a foot whose ray missed.
  if (!right && !left) return;
  if (groundMaskRevision_ != engine::Layers::revision()) {
    // Inverting the single-layer mask selects all the other layers, so the rays pass through
    // colliders on the character's own layer.
    groundMask_ = ~engine::Layers::mask({"Character"});
    groundMaskRevision_ = engine::Layers::revision();
  }
  const uint32_t mask = groundMask_;
  auto cast = [&](engine::Transform* foot) -> std::optional<engine::RaycastHit> {
    if (!foot) return std::nullopt;
    return engine::Physics::raycast(world(), foot->position(), engine::Vector3::down(), kFootRayLength, mask);
  };
  rightLetHitInfo = cast(right);
  rightLegIsHit = rightLetHitInfo.has_value();
  leftLegHitInfo = cast(left);
  leftLegIsHit = leftLegHitInfo.has_value();

  // A miss becomes 0 and so passes the distance test; the separate hit check stops two misses from
  // counting as ground. Right 0.5 with left missed is on the ground, but right 3 with left 0.1 is
  // falling.
  const float rightDistance = rightLegIsHit ? rightLetHitInfo->distance : 0.0f;
  const float leftDistance = leftLegIsHit ? leftLegHitInfo->distance : 0.0f;
  if ((rightLegIsHit || leftLegIsHit) && rightDistance < kGroundDistance && leftDistance < kGroundDistance) {
    onGround = true;
    onGroundTimer += deltaTime;
    onFallingTimer = 0;
  } else {
    onGround = false;
    onFallingTimer += deltaTime;
    onGroundTimer = 0;
  }
}

// For (1, 0) the angle is 90 and the cross product is -1, so a becomes 270 and the result is -270,
// the same yaw as 90, facing world x. For (-1, 0) the result is -90. The fmod turns a full 360
// back into 0.
float ActorLocomotion::YawFor(engine::Vector2 vector) {
  const engine::Vector2 v = vector.normalized();
  const engine::Vector2 up = engine::Vector2::up();
  // The full-circle angle from the 2D up direction: the unsigned angle, taken the
  // other way round when the turn is clockwise.
  float a = engine::angle(up, v);
  if (engine::cross(up, v) < 0) a = std::fmod(360.0f - a, 360.0f);
  return -a;
}

// Requires a character. SetMoveVector checks for one before calling; callers of SlowDown and
// SpeedUp must have set it.
float ActorLocomotion::Speed() const { return ActorHubAccess::Attribute(*_playerControl, "speed"); }

void ActorLocomotion::SetMoveVector(engine::Vector2 vector) {
  // A zero vector has no direction to face, so it changes nothing and does not stop the character;
  // HoldMoveVector does that. The negated test also rejects NaN.
  if (!_playerControl || !(vector.length() > 0)) return;
  engine::Transform& root = ActorHubAccess::Root(*_playerControl);
  if (!lookAt) root.setRotation(engine::Quaternion::fromEuler(0, YawFor(vector), 0));

  ActorHubAccess::SetBool(*_playerControl, "Move", true);
  engine::Vector3 direction;
  if (!lookAt) {
    ActorHubAccess::SetFloat(*_playerControl, "Velocity X", 0);
    // The vector's length affects only the animation here: a length of 0.5 gives 50, yet the body
    // still moves at full speed.
    ActorHubAccess::SetFloat(*_playerControl, "Velocity Z", vector.length() * 100.0f);
    // Read after the turn above, so it already points along the move vector.
    direction = root.forward();
  } else {
    root.lookAt(_target);
    // Needs the rotation just set by lookAt, because it splits the movement into sideways and
    // forward parts relative to the new facing. Facing world x, a vector of (1, 0) becomes
    // Velocity X 0 and Velocity Z 10.
    const engine::Vector3 local = root.inverseTransformDirection({vector.x, 0, vector.y});
    ActorHubAccess::SetFloat(*_playerControl, "Velocity X", local.x * 10.0f);
    ActorHubAccess::SetFloat(*_playerControl, "Velocity Z", local.z * 10.0f);
    const engine::Vector2 unit = vector.normalized();
    direction = engine::Vector3{unit.x, 0, unit.y}.normalized();
  }
  // This replaces the whole velocity, the vertical part included, rather than adding to it.
  if (engine::Rigidbody* body = ActorHubAccess::Body(*_playerControl))
    body->setVelocity(direction * (Speed() + speedModifier));
}

void ActorLocomotion::HoldMoveVector() {
  if (!_playerControl) return;
  ActorHubAccess::SetBool(*_playerControl, "Move", false);
  ActorHubAccess::SetFloat(*_playerControl, "Velocity X", 0);
  ActorHubAccess::SetFloat(*_playerControl, "Velocity Z", 0);
  if (engine::Rigidbody* body = ActorHubAccess::Body(*_playerControl)) body->setVelocity(engine::Vector3::zero());
}

// With a speed of 4, 25 percent gives a modifier of -1 and a resulting speed of 3. The modifier is
// overwritten, so repeated calls do not add up, and a later SpeedUp replaces it.
void ActorLocomotion::SlowDown(float percent) { speedModifier = Speed() * percent / -100.0f; }

void ActorLocomotion::SpeedUp(float percent) { speedModifier = Speed() * percent / 100.0f; }

void ActorLocomotion::DeltaPosition(engine::Vector3 delta) {
  if (!_playerControl) return;
  engine::Transform& root = ActorHubAccess::Root(*_playerControl);
  root.setLocalPosition(root.localPosition() + delta);
}

void ActorLocomotion::DeltaRotation(engine::Quaternion delta) {
  if (!_playerControl) return;
  engine::Transform& root = ActorHubAccess::Root(*_playerControl);
  // With delta on the left, the turn is made about the parent's axes, not the character's own.
  root.setLocalRotation(delta * root.localRotation());
}

void ActorLocomotion::Settarget(engine::Vector3 value) {
  if (!_playerControl) return;
  if (engine::Transform* locator = ActorHubAccess::ServiceLocator(*_playerControl, "AimingLocator"))
    locator->setPosition(value);
}

void ActorLocomotion::Setaim(bool value) {
  if (_playerControl) {
    if (engine::AimIK* aim = ActorHubAccess::AimIK(*_playerControl)) {
      if (value) {
        aim->setEnabled(true);
        // This is the locator that Settarget moves, so later calls to it shift the aim without
        // enabling the solver again.
        aim->target = ActorHubAccess::ServiceLocator(*_playerControl, "AimingLocator");
      } else {
        aim->setEnabled(false);
      }
    }
  }
  // Recorded even without a character or solver, so Getaim reports what was asked for, not the
  // solver's state.
  _aim = value;
}

void ActorLocomotion::MoveTo(engine::Vector3 position) {
  if (!_playerControl) return;
  // Normalizing happens before the height is dropped, so a height difference shortens the move
  // vector: an offset of (3, 4, 0) becomes (0.6, 0).
  const engine::Vector3 d = (position - ActorHubAccess::BodyCenter(*_playerControl)).normalized();
  // The move vector's second component is world z (SetMoveVector turns y to z).
  ActorHubAccess::SetMoveVector(*_playerControl, {d.x, d.z});
}

}  // namespace game
