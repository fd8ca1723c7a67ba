#pragma once
// The world's navigation service: knows the enabled surfaces and answers queries
// with the first one whose mesh lies under the query's start.
#include <cstdint>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_area.h"
#include "engine/navigation/nav_mesh_hit.h"
#include "engine/navigation/nav_path.h"

namespace engine {

class World;
class NavMesh;
class NavMeshSurface;

class Navigation : public WorldSystem {
 public:
  // The world's navigation, added on first use.
  static Navigation& of(World& world);

  void add(NavMeshSurface& surface);
  void remove(NavMeshSurface& surface);
  const std::vector<NavMeshSurface*>& surfaces() const { return surfaces_; }

  // The first surface, in the order they were enabled, with mesh near `point`.
  NavMeshSurface* surfaceAt(const Vector3& point, uint32_t areaMask = kNavAllAreas) const;

  // As NavMesh::calculatePath on the surface under `from`; Invalid when there is none.
  bool calculatePath(const Vector3& from, const Vector3& to, uint32_t areaMask, NavPath& path) const;
  // Nearest point within `maxDistance` on any surface (the nearest of them).
  bool samplePosition(const Vector3& point, float maxDistance, uint32_t areaMask, NavMeshHit& hit) const;
  bool raycast(const Vector3& from, const Vector3& to, uint32_t areaMask, NavMeshHit& hit) const;

 private:
  std::vector<NavMeshSurface*> surfaces_;
};

}  // namespace engine
