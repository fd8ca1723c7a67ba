/*
 * Turns calls on a rigid body into settings kept in the component and motion kept in the Bullet
 * body inside its BodyState. While enabled, the component is registered with the PhysicsWorld of
 * its world; setters that affect how the Bullet body is set up store the value and report it
 * through bodyChanged. Velocities, forces and sleep go straight to the Bullet body through live(),
 * so without a registered body they read as zero or do nothing. Bullet places a body's origin at
 * its centre of mass, so lever arms are measured from there.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/bullet_state.h"
#include "engine/physics/physics_world.h"

namespace engine {

using namespace detail;

Rigidbody::Rigidbody() : state_(std::make_unique<BodyState>()) {}
Rigidbody::~Rigidbody() {
  // onDisable clears physics_, so this removal runs only for a component destroyed while still
  // attached. The BodyState is still alive here, as members are destroyed after this body.
  if (physics_) physics_->removeBody(*this);
}

void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
  // Bullet takes mass 0 to mean an immovable body, so zero is rejected along with negatives; NaN
  // fails the comparison too.
  t.checkedField("mass", &Rigidbody::mass_, [](const float& mass) -> const char* {
    return mass > 0 && mass <= 1e6f ? nullptr : "a mass must be more than 0 and at most 1000000";
  });
  t.field("drag", &Rigidbody::drag_);
  t.field("angularDrag", &Rigidbody::angularDrag_);
  t.field("useGravity", &Rigidbody::useGravity_);
  t.field("isKinematic", &Rigidbody::isKinematic_);
  t.field("interpolate", &Rigidbody::interpolate_);
  t.field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_);
  t.field("constraints", &Rigidbody::constraints_);
  t.field("centerOfMass", &Rigidbody::centerOfMass_);
  t.field("inertiaTensor", &Rigidbody::inertiaTensor_);
}

void Rigidbody::onEnable() {
  // Without a physics system this stays null, and the setters then only store their values.
  physics_ = world().system<PhysicsWorld>();
  if (physics_) physics_->addBody(*this);
}

void Rigidbody::onDisable() {
  if (physics_) physics_->removeBody(*this);
  physics_ = nullptr;
}

namespace {
// Gives the Bullet body only while it is registered. Callers that go on to use physics_ unchecked,
// as setUseGravity does, rely on registered implying that physics_ is set.
btRigidBody* live(const Rigidbody& r) {
  BodyState* s = r.state();
  return s && s->registered ? s->body.get() : nullptr;
}
}  // namespace

void Rigidbody::setMass(float kg) {
  // Zero, negative and NaN all end up as 1e-6 kg, so the solver never gets mass 0 from here.
  mass_ = kg > 1e-6f ? kg : 1e-6f;
  state_->shapeDirty = true;  // the inertia follows the mass
  if (physics_) physics_->bodyChanged(*this);
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  if (btRigidBody* b = live(*this)) {
    // Bullet holds gravity per body, as an acceleration, so this leaves other bodies alone. The
    // body is woken because a sleeping one would not start to fall.
    b->setGravity(use && !isKinematic_ ? toBt(physics_->gravity()) : btVector3(0, 0, 0));
    b->activate(true);
  }
}

void Rigidbody::setIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  // A body let go keeps moving with the velocity its placement had.
  if (physics_) physics_->bodyChanged(*this);
}

void Rigidbody::setConstraints(int freezeFlags) {
  constraints_ = freezeFlags;
  if (physics_) physics_->bodyChanged(*this);
}

Vector3 Rigidbody::centerOfMass() const {
  return centerOfMass_ ? *centerOfMass_ : inverse(transform().rotation()) * state_->com;
}
void Rigidbody::setCenterOfMass(Vector3 local) {
  centerOfMass_ = local;
  state_->shapeDirty = true;
  if (physics_) physics_->bodyChanged(*this);
}
void Rigidbody::resetCenterOfMass() {
  centerOfMass_.reset();
  state_->shapeDirty = true;
  if (physics_) physics_->bodyChanged(*this);
}
Vector3 Rigidbody::worldCenterOfMass() const {
  if (btRigidBody* b = live(*this)) return fromBt(b->getWorldTransform().getOrigin());
  return transform().position() + transform().rotation() * state_->com;
}

Vector3 Rigidbody::inertiaTensor() const { return inertiaTensor_ ? *inertiaTensor_ : state_->inertia; }
void Rigidbody::setInertiaTensor(Vector3 moments) {
  // Each moment is raised to at least 1e-6, so (0, 2, 3) becomes (1e-6, 2, 3); Bullet reads a zero
  // moment as an axis that cannot turn.
  inertiaTensor_ = max(moments, Vector3{1e-6f, 1e-6f, 1e-6f});
  state_->inertia = *inertiaTensor_;
  if (physics_) physics_->bodyChanged(*this);
}
void Rigidbody::resetInertiaTensor() {
  inertiaTensor_.reset();
  // setInertiaTensor overwrote the computed moments in the state, so they have to be worked out
  // again.
  state_->shapeDirty = true;
  if (physics_) physics_->bodyChanged(*this);
}

Vector3 Rigidbody::velocity() const {
  btRigidBody* b = live(*this);
  return b ? fromBt(b->getLinearVelocity()) : Vector3{};
}
void Rigidbody::setVelocity(Vector3 v) {
  // A kinematic body gets its motion from its placement, so a velocity set on it is ignored.
  if (btRigidBody* b = live(*this); b && !isKinematic_) {
    b->setLinearVelocity(toBt(v));
    b->activate(true);
  }
}
Vector3 Rigidbody::angularVelocity() const {
  btRigidBody* b = live(*this);
  return b ? fromBt(b->getAngularVelocity()) : Vector3{};
}
void Rigidbody::setAngularVelocity(Vector3 w) {
  if (btRigidBody* b = live(*this); b && !isKinematic_) {
    // The cap shortens the vector and keeps its axis: with a cap of 7, (0, 10, 0) becomes (0, 7,
    // 0).
    b->setAngularVelocity(toBt(clampMagnitude(w, maxAngularVelocity_)));
    b->activate(true);
  }
}
Vector3 Rigidbody::pointVelocity(Vector3 worldPoint) const {
  btRigidBody* b = live(*this);
  if (!b) return Vector3{};
  // Despite its name, the Bullet call wants an offset from the centre of mass in world axes, and
  // adds spin × offset to the linear velocity. A spin of (0, 0, 2) at offset (1, 0, 0) adds (0, 2,
  // 0).
  return fromBt(b->getVelocityInLocalPoint(toBt(worldPoint) - b->getWorldTransform().getOrigin()));
}

// Force and Acceleration build up until the next step, while Impulse and VelocityChange alter the
// velocity at once. On a 2 kg body an Impulse of 10 adds 5 m/s, a VelocityChange of 10 adds 10
// m/s.
void Rigidbody::addForce(Vector3 force, ForceMode mode) {
  btRigidBody* b = live(*this);
  if (!b || isKinematic_) return;
  b->activate(true);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(toBt(force)); break;
    case ForceMode::Acceleration: b->applyCentralForce(toBt(force * mass_)); break;
    case ForceMode::Impulse: b->applyCentralImpulse(toBt(force)); break;
    // Bullet's apply calls scale by the linear factor themselves; writing the velocity directly
    // skips that, so it is done here to keep locked axes still.
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + toBt(force) * b->getLinearFactor()); break;
  }
}

void Rigidbody::addRelativeForce(Vector3 localForce, ForceMode mode) { addForce(transform().rotation() * localForce, mode); }

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
  btRigidBody* b = live(*this);
  if (!b || isKinematic_) return;
  b->activate(true);
  const btVector3 t = toBt(torque);
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Acceleration: {
      // Mass-free: scale by the inertia so every body turns alike.
      const btMatrix3x3& inv = b->getInvInertiaTensorWorld();
      // A zero determinant means some axis has no inverse inertia, so the matrix cannot be
      // inverted; the torque is then passed on unscaled.
      btMatrix3x3 inertia = inv.determinant() != 0 ? inv.inverse() : btMatrix3x3::getIdentity();
      b->applyTorque(inertia * t);
      break;
    }
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
  }
}

void Rigidbody::addRelativeTorque(Vector3 localTorque, ForceMode mode) { addTorque(transform().rotation() * localTorque, mode); }

void Rigidbody::addForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
  btRigidBody* b = live(*this);
  if (!b || isKinematic_) return;
  b->activate(true);
  const btVector3 r = toBt(worldPoint) - b->getWorldTransform().getOrigin();
  switch (mode) {
    case ForceMode::Force: b->applyForce(toBt(force), r); break;
    case ForceMode::Acceleration: b->applyForce(toBt(force * mass_), r); break;
    case ForceMode::Impulse: b->applyImpulse(toBt(force), r); break;
    // Scaling by the mass cancels it for the linear part only; the turn still depends on the
    // body's inertia.
    case ForceMode::VelocityChange: b->applyImpulse(toBt(force * mass_), r); break;
  }
}

// Falloff uses the distance to the real centre, while the direction comes from the lowered point.
// With force 500, radius 10 and distance 4, the push is 500 * 0.6 = 300. It acts at the centre of
// mass, so it adds no spin.
void Rigidbody::addExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, ForceMode mode) {
  btRigidBody* b = live(*this);
  if (!b || isKinematic_) return;
  const Vector3 com = worldCenterOfMass();
  const float distance = (com - center).length();
  if (radius > 0 && distance >= radius) return;
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  const Vector3 from = center - Vector3::up() * upwardsModifier;
  Vector3 direction = (com - from).normalized();
  // A body centred exactly on the lowered point has no direction away from it, so it goes straight
  // up.
  if (direction == Vector3::zero()) direction = Vector3::up();
  addForce(direction * (force * falloff), mode);
}

// Only the transform is written; the next physics step picks it up. On a dynamic body this is
// therefore a teleport.
void Rigidbody::movePosition(Vector3 worldPosition) { transform().setPosition(worldPosition); }
void Rigidbody::moveRotation(Quaternion worldRotation) { transform().setRotation(worldRotation); }

bool Rigidbody::isSleeping() const {
  btRigidBody* b = live(*this);
  return b && b->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::sleep() {
  btRigidBody* b = live(*this);
  // Bullet refuses to change the state of a body that may not deactivate, so going on would stop
  // its motion without putting it to sleep.
  if (!b || b->getActivationState() == DISABLE_DEACTIVATION) return;
  // Velocities are cleared so that the body does not resume its old motion when woken.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}
void Rigidbody::wakeUp() {
  if (btRigidBody* b = live(*this)) b->activate(true);
}

}  // namespace engine
