#pragma once
// The Bullet objects behind the physics components (private to engine/physics).
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
class Joint;
class ConfigurableJoint;
class SpringJoint;
class PhysicsWorld;
}  // namespace engine

namespace engine::detail {

// What a Bullet collision object stands for; its user pointer points here.
struct ObjectInfo {
  Rigidbody* body = nullptr;     // a body's compound object
  Collider* collider = nullptr;  // a collider with an object of its own (static, trigger)
  Rigidbody* owner = nullptr;    // the body a trigger follows (null when static)
  // What the queries filter by, brought up to date by the flush after any change to a
  // collider, a body or a layer: the object's one collider (null for a body with
  // several, whose colliders are checked one by one), its layer bit and trigger flag.
  // The queries test many objects they then leave out; these spare each a walk to the
  // collider and its scene object.
  Collider* single = nullptr;
  uint32_t layerBit = 0;
  bool trigger = false;
};

struct ColliderState {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  bool shapeDirty = true;
  // Where it lives: as a child of a body's compound, or in an object of its own.
  Rigidbody* body = nullptr;  // the attached body (also for triggers on a body)
  int childIndex = -1;
  std::unique_ptr<btCollisionObject> object;  // own object (static or trigger)
  ObjectInfo info;
  btTransform localToBody;  // collider frame in the body's centre-of-mass frame
  Vector3 lastPosition;     // placement the own object was last put at
  Quaternion lastRotation;
  bool registered = false;
  bool listed = false;      // in the world's list
};

struct BodyState {
  // What the step reads of every body, together at the front (the shape first: the
  // body refers to it and goes before it).
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;
  // Copied from the component at the start of each step, so the step's later walks
  // need not visit the component again.
  bool kinematic = false;
  float maxAngularVelocity = 0;
  Transform* placement = nullptr;
  Vector3 com;                      // centre of mass, body placement frame (world units)
  Vector3 lastPosition;             // placement physics last wrote or read
  Quaternion lastRotation;
  Vector3 preVelocity, preAngularVelocity;  // just before the step
  Quaternion rotation;              // the body's rotation in step `rotationStep` (for the drives)
  uint64_t rotationStep = 0;

  ObjectInfo info;
  std::vector<Collider*> children;  // compound children, in child order
  std::vector<Collider*> triggers;  // trigger colliders following this body
  Vector3 inertia{1, 1, 1};
  Vector3 lastScale{1, 1, 1};
  int depth = 0;                    // hierarchy depth, parents write first
  int jointCount = 0;               // joined bodies never sleep
  bool registered = false;
  bool shapeDirty = true;
  bool massDirty = true;
  bool teleport = true;             // take the placement as it is, no velocity from the move
};

struct JointState {
  std::unique_ptr<btTypedConstraint> constraint;
  // The joint's own kind, found once when it is registered.
  ConfigurableJoint* configurable = nullptr;
  SpringJoint* spring = nullptr;
  Rigidbody* seenConnected = nullptr;  // connectedBody when the joints were last checked
  btJointFeedback feedback;
  Rigidbody* body = nullptr;       // the bodies it was made with
  Rigidbody* connected = nullptr;
  bool connectedToWorld = false;
  bool swapped = false;            // our body is Bullet's body B
  bool registered = false;
  bool broken = false;
  Quaternion startRelative;        // inverse(connected rotation) * body rotation at creation
  Quaternion frame;                // joint frame in the body's local space
  Quaternion inverseFrame;         // inverse(frame), for the drives
  // The drive's goal (driveGoal) for the targetRotation `goalFor`, kept while the target
  // stays the same, as it mostly does from one step to the next.
  Quaternion goal, goalFor;
  bool goalKept = false;
  Vector3 anchorBody;              // anchor in the body's placement frame (world units)
  Vector3 anchorConnected;         // in the connected placement frame, or world
  Vector3 force, torque;           // carried in the last step
  bool motorsOn = false;           // the drive's motor rows are enabled
};

}  // namespace engine::detail
