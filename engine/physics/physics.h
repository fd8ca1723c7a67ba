#pragma once
// Physics queries and project-wide collision rules.
//
// Layer masks have bit n set for layer n. Queries report trigger colliders unless
// told to ignore them (per query, or globally through queriesHitTriggers). Rules for
// which colliders touch: two colliders touch when at least one has a dynamic body
// (a trigger also reacts to kinematic bodies), their layers collide in the matrix and
// the pair is not ignored. Joined bodies do not touch unless the joint enables it.
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "engine/physics/collision.h"

namespace engine {

class World;
class Collider;

class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);  // all but "Ignore Raycast"

  // First hit along the ray within maxDistance (metres); `direction` need not be unit.
  static std::optional<RaycastHit> raycast(World& world, Vector3 origin, Vector3 direction,
                                           float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider the ray passes through, in no particular order.
  static std::vector<RaycastHit> raycastAll(World& world, Vector3 origin, Vector3 direction,
                                            float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching or inside the sphere / the box (half extents, rotated).
  static std::vector<Collider*> overlapSphere(World& world, Vector3 center, float radius,
                                              uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> overlapBox(World& world, Vector3 center, Vector3 halfExtents,
                                           Quaternion rotation = Quaternion::identity(), uint32_t layerMask = kAllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Global gravity of the world's physics (m/s²); (0, -9.81, 0) by default.
  static Vector3 gravity(World& world);
  static void setGravity(World& world, Vector3 gravity);

  // The 32 x 32 layer collision matrix (project-wide; every pair collides by default).
  static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(int layerA, int layerB);
  // Bit n of the result is set when `layer` collides with layer n.
  static uint32_t collisionMask(int layer);
  // Per-collider-pair rule; ignore = false undoes it.
  static void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool getIgnoreCollision(const Collider& a, const Collider& b);

  static bool queriesHitTriggers;

  // Reads "physics": {"gravity": [x, y, z], "queriesHitTriggers": bool,
  // "ignoreLayerCollisions": [["LayerA", "LayerB"], ...]} from the project settings.
  static void applyProjectSettings(const Json& settings);
  // Back to every layer pair colliding and queries hitting triggers (tests).
  static void resetSettings();
  // Changes whenever the layer matrix changes (physics worlds refresh their contacts).
  static uint64_t layerMatrixRevision();
  static Vector3 defaultGravity();
};

}  // namespace engine
