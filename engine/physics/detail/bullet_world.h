#pragma once
// The Bullet world behind a PhysicsWorld and the lists the physics step walks
// (private to engine/physics).
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/detail/bullet_state.h"

namespace engine::detail {

// Rejects pairs that can never interact before Bullet builds an algorithm for them.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// One touching collider pair found after a step.
struct TouchingPair {
  uint64_t key = 0;
  Collider* a = nullptr;  // on the manifold's body 0
  Collider* b = nullptr;
  const btPersistentManifold* manifold = nullptr;
  bool trigger = false;
};

enum class PhysicsEventKind { TriggerStay, TriggerEnter, TriggerExit, ContactEnter, JointBreak };

struct PhysicsEvent {
  PhysicsEventKind kind;
  Collider* a = nullptr;
  Collider* b = nullptr;
  Joint* joint = nullptr;
  float breakForce = 0;
  Vector3 relativeVelocity;  // of b relative to a
  uint32_t firstPoint = 0, pointCount = 0;  // contact points seen from a
};

struct BulletWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;

  std::vector<Rigidbody*> bodies;  // parents before children once sorted
  // The bodies in the world that physics moves (not kinematic), in the same order; made
  // at the start of each step and used within it only.
  std::vector<BodyState*> moving;
  // The joints the step drives, made in its drive walk and read by its load walk, with
  // what that walk needs of each so it does not visit the components again.
  struct ActiveJoint {
    Joint* joint;
    JointState* state;
    BodyState* body;
    float breakForce, breakTorque;
  };
  std::vector<ActiveJoint> activeJoints;
  std::vector<Collider*> colliders;
  std::vector<Joint*> joints;
  bool structureDirty = true;
  // A body's shape or mass settings changed (its shapeDirty or massDirty was set).
  bool bodiesDirty = true;
  // A joint came, a body came, went or was made again, or a connectedBody changed:
  // the joints are checked at the next flush. Otherwise a flush does not look at them.
  bool jointsDirty = true;
  bool bodiesSorted = false;
  uint64_t layerRevision = ~0ull;
  uint64_t seenLayerChanges = ~0ull;  // SceneObject::layerChanges() at the last flush
  uint64_t steps = 0;  // steps taken, to tell this step's cached values from older ones

  std::vector<TouchingPair> touching, previous;
  std::vector<PhysicsEvent> events;
  std::vector<ContactPoint> points;
  Collision collision;  // reused for each contact-enter message
  // The objects a ray query tests, with where the ray enters each one's box (reused).
  std::vector<std::pair<btScalar, btCollisionObject*>> rayCandidates;
  // Raised by each step and by each flush that brings a change in (a body or collider
  // added, removed or changed, a joint added or changed, or a layer changed). Between two
  // raises nothing a query sees changes: queries see objects and layers, never joints, so
  // removing a joint (which leaves every object where it is) raises nothing.
  uint64_t queryRevision = 0;
  // The last first-hit rays and what they found. A ray asked again with the same
  // arguments at the same query revision gets the kept result: the characters' actors
  // sense the same feet in one frame.
  struct KeptRay {
    Vector3 origin, direction;
    float maxDistance = 0;
    uint32_t layerMask = 0;
    bool triggers = false;
    uint64_t revision = ~0ull;
    std::optional<RaycastHit> hit;
  };
  std::array<KeptRay, 4> keptRays;
  size_t nextKeptRay = 0;
  bool dispatching = false;
};

// The collider a contact or hit on `object` refers to (child `index` of a body).
Collider* colliderOf(const btCollisionObject* object, int index);
// The collider an object stands for when it has exactly one.
Collider* singleColliderOf(const btCollisionObject* object);
// Layer matrix and ignore pairs.
bool collidersMayTouch(const Collider& a, const Collider& b);
// World pose of a collider's own frame (its object's rotation, at its centre).
void colliderPose(const Collider& c, Vector3& position, Quaternion& rotation);
// Query filter: layer mask and trigger choice, on a collider's layer bit and trigger
// flag (the flush keeps both for each Bullet object, see ObjectInfo).
inline bool queryAccepts(uint32_t layerBit, bool trigger, uint32_t layerMask, bool hitTriggers) {
  return (layerMask & layerBit) && (hitTriggers || !trigger);
}
uint32_t layerBitOf(const Collider& c);
bool queryAccepts(const Collider& c, uint32_t layerMask, bool hitTriggers);

}  // namespace engine::detail
