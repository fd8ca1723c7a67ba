#pragma once
// Static colliders as navigation geometry (objects without a rigid body, or with a
// kinematic one), except triggers and the colliders of agents. Does nothing when the engine is built without its physics module.
namespace engine {

// Adds the "StaticColliders" gatherer when physics is present; returns whether it did.
bool addPhysicsGeometryGatherer();

}  // namespace engine
