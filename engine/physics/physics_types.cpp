/*
 * Puts the physics components into the global type registry under fixed names, each with the base
 * type it derives from. The core types are registered first, and within physics a base such as
 * Collider or Joint goes in before the types built on it.
 */
#include "engine/physics/physics_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/spring_joint.h"

namespace engine {

void registerPhysicsTypes() {
  registerCoreTypes();
  auto& types = TypeRegistry::global();
  types.add<Rigidbody, Component>("Rigidbody");
  types.add<Collider, Component>("Collider");
  types.add<BoxCollider, Collider>("BoxCollider");
  types.add<SphereCollider, Collider>("SphereCollider");
  types.add<CapsuleCollider, Collider>("CapsuleCollider");
  types.add<MeshCollider, Collider>("MeshCollider");
  // Has no base type here, so it is registered as a plain type and not as a component.
  types.add<JointDrive>("JointDrive");
  types.add<Joint, Component>("Joint");
  types.add<ConfigurableJoint, Joint>("ConfigurableJoint");
  types.add<FixedJoint, Joint>("FixedJoint");
  types.add<SpringJoint, Joint>("SpringJoint");
}

}  // namespace engine
