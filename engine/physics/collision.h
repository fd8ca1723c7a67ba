#pragma once
// What physics reports: contact points, the record passed to onCollisionEnter,
// ray-cast hits, force modes and how queries treat trigger colliders.
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// How a force passed to Rigidbody::addForce is applied.
enum class ForceMode {
  Force = 0,           // newtons, spread over the next physics step (depends on mass)
  Acceleration = 1,    // m/s², spread over the next physics step (ignores mass)
  Impulse = 2,         // N·s, applied at once (depends on mass)
  VelocityChange = 3,  // m/s, applied at once (ignores mass)
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
  UseGlobal = 0,  // follow Physics::queriesHitTriggers (true unless changed)
  Ignore = 1,
  Collide = 2,
};

struct ContactPoint {
  Vector3 point;         // world position of the contact (on the other collider)
  Vector3 normal;        // world, unit, pointing from the other collider towards this one
  float separation = 0;  // metres; negative while the shapes overlap
};

// The record passed to onCollisionEnter, as seen by the receiving side.
struct Collision {
  Ref<Collider> collider;       // the other collider
  Ref<SceneObject> object;      // the other collider's object
  Ref<Rigidbody> rigidbody;     // the other collider's body; empty for a static collider
  Ref<Collider> thisCollider;   // the receiver's own collider in this contact
  // Velocity of the other side relative to this side at the contact point, just
  // before the step in which they first touched (m/s).
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;
};

struct RaycastHit {
  Vector3 point;         // world position of the hit
  Vector3 normal;        // world surface normal at the hit
  float distance = 0;    // metres from the ray origin
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body; empty for a static collider
};

}  // namespace engine
