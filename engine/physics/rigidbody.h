#pragma once
// A rigid body: makes its object (and the colliders on it and on child objects
// without a body of their own) move under physics.
//
// Dynamic bodies are simulated and write their placement back after each physics
// step; writing the placement yourself teleports the body. Kinematic bodies (mass 0
// for the solver) follow their placement every step and push dynamic bodies; the
// switch works at run time, any number of times. Units: kg, m, s, radians for
// angular velocity. Drag and angular drag are per-second coefficients:
// v *= 1 / (1 + drag * dt) every step.
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/physics/collision.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyState;
}

// Freeze flags for Rigidbody::constraints (world axes).
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = 14,
  kFreezeRotation = 112,
  kFreezeAll = 126,
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  static void describe(TypeBuilder<Rigidbody>& t);

  float mass() const { return mass_; }
  void setMass(float kg);
  float drag() const { return drag_; }
  void setDrag(float perSecond) { drag_ = perSecond < 0 ? 0 : perSecond; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float perSecond) { angularDrag_ = perSecond < 0 ? 0 : perSecond; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool kinematic);
  // Cap on the angular speed, rad/s (7 unless changed).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond < 0 ? 0 : radiansPerSecond; }
  int constraints() const { return constraints_; }
  void setConstraints(int freezeFlags);

  // Centre of mass in the object's local space; computed from the colliders unless set.
  Vector3 centerOfMass() const;
  void setCenterOfMass(Vector3 local);
  void resetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  // Principal moments about the centre of mass in the object's axes (kg·m²);
  // computed from the colliders unless set (the ragdoll builder raises parents' here).
  Vector3 inertiaTensor() const;
  void setInertiaTensor(Vector3 moments);
  void resetInertiaTensor();

  Vector3 velocity() const;
  void setVelocity(Vector3 metresPerSecond);
  Vector3 angularVelocity() const;
  void setAngularVelocity(Vector3 radiansPerSecond);
  // Velocity of the body at a world point, including its spin.
  Vector3 pointVelocity(Vector3 worldPoint) const;

  void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
  void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
  // A force at a world point: pushes and turns the body.
  void addForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
  // A push away from `center` falling off linearly to nothing at `radius` (radius 0:
  // full force at any distance). The push comes from `upwardsModifier` metres below
  // the centre, which throws bodies upwards.
  void addExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // Moves a kinematic body to the placement for the next step (same as setting it).
  void movePosition(Vector3 worldPosition);
  void moveRotation(Quaternion worldRotation);

  bool isSleeping() const;
  void sleep();
  void wakeUp();

  // Implementation access for the physics module.
  detail::BodyState* state() const { return state_.get(); }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool interpolate_ = false;  // accepted for authoring; the renderer has no interpolation yet
  float maxAngularVelocity_ = 7;
  int constraints_ = kFreezeNone;
  std::optional<Vector3> centerOfMass_;
  std::optional<Vector3> inertiaTensor_;
  std::unique_ptr<detail::BodyState> state_;
  PhysicsWorld* physics_ = nullptr;
};

}  // namespace engine
