#pragma once
namespace engine {
// Registers the physics components by name (Rigidbody, BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider, ConfigurableJoint, FixedJoint, SpringJoint) after
// the core types. Calling it again does nothing.
void registerPhysicsTypes();
}  // namespace engine
