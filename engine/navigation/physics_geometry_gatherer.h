#pragma once
// Static colliders as navigation geometry (objects without a rigid body, or with a
// kinematic one), except triggers and the colliders of agents.
namespace engine {

// Adds the "StaticColliders" gatherer (a second call replaces it) and returns true.
bool addPhysicsGeometryGatherer();

}  // namespace engine
