/*
 * Joints do no solving here; they register themselves with the PhysicsWorld and expose what it
 * leaves in their shared JointState. Enabling looks up the world's physics system and adds the
 * joint, disabling or destroying removes it, and the accessors read the force, torque and body
 * kept in that state. The describe functions bind field names to members for the type registry.
 */
#include "engine/physics/joint.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/detail/bullet_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"

namespace engine {

Joint::Joint() : state_(std::make_unique<detail::JointState>()) {}
// Covers a joint destroyed while still enabled. After onDisable the pointer is null, so the joint
// is not removed twice. The destructor is defined here because the unique_ptr needs the complete
// JointState to delete it.
Joint::~Joint() {
  if (physics_) physics_->removeJoint(*this);
}

void Joint::describe(TypeBuilder<Joint>& t) {
  t.field("connectedBody", &Joint::connectedBody);
  t.field("anchor", &Joint::anchor);
  t.field("connectedAnchor", &Joint::connectedAnchor);
  t.field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor);
  t.field("breakForce", &Joint::breakForce);
  t.field("breakTorque", &Joint::breakTorque);
  t.field("enableCollision", &Joint::enableCollision);
  t.field("enablePreprocessing", &Joint::enablePreprocessing);
}

Rigidbody* Joint::body() const { return object().getComponent<Rigidbody>(); }
Vector3 Joint::currentForce() const { return state_->force; }
Vector3 Joint::currentTorque() const { return state_->torque; }
// Being enabled is not enough: a joint with no body in its state, or one marked broken, reports
// false.
bool Joint::isActive() const { return state_->body != nullptr && !state_->broken; }

// In a world without a PhysicsWorld the pointer stays null, and the joint is simply never
// registered.
void Joint::onEnable() {
  physics_ = world().system<PhysicsWorld>();
  if (physics_) physics_->addJoint(*this);
}

// The pointer is cleared after the removal so that the destructor, or a second disable, finds
// nothing left to do.
void Joint::onDisable() {
  if (physics_) physics_->removeJoint(*this);
  physics_ = nullptr;
}

void ConfigurableJoint::describe(TypeBuilder<ConfigurableJoint>& t) {
  t.field("axis", &ConfigurableJoint::axis);
  t.field("secondaryAxis", &ConfigurableJoint::secondaryAxis);
  t.field("xMotion", &ConfigurableJoint::xMotion);
  t.field("yMotion", &ConfigurableJoint::yMotion);
  t.field("zMotion", &ConfigurableJoint::zMotion);
  t.field("angularXMotion", &ConfigurableJoint::angularXMotion);
  t.field("angularYMotion", &ConfigurableJoint::angularYMotion);
  t.field("angularZMotion", &ConfigurableJoint::angularZMotion);
  t.field("linearLimit", &ConfigurableJoint::linearLimit);
  t.field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit);
  t.field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit);
  t.field("angularYLimit", &ConfigurableJoint::angularYLimit);
  t.field("angularZLimit", &ConfigurableJoint::angularZLimit);
  t.field("angularXDrive", &ConfigurableJoint::angularXDrive);
  t.field("angularYZDrive", &ConfigurableJoint::angularYZDrive);
  t.field("targetRotation", &ConfigurableJoint::targetRotation);
  t.field("targetAngularVelocity", &ConfigurableJoint::targetAngularVelocity);
  t.field("projection", &ConfigurableJoint::projection);
}

void SpringJoint::describe(TypeBuilder<SpringJoint>& t) {
  t.field("spring", &SpringJoint::spring);
  t.field("damper", &SpringJoint::damper);
  t.field("minDistance", &SpringJoint::minDistance);
  t.field("maxDistance", &SpringJoint::maxDistance);
}

}  // namespace engine
