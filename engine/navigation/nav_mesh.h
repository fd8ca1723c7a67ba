#pragma once
// A tiled navigation mesh built from source geometry at run time, and the queries on
// it. Rebuilding redoes only the tiles a change touches, so a moving prop costs a
// tile or two rather than the whole level.
//
// Queries reuse buffers held by the mesh: a query allocates nothing once the
// caller's NavPath has room for its corners. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_area.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_mesh_hit.h"
#include "engine/navigation/nav_mesh_source_geometry.h"
#include "engine/navigation/nav_path.h"

namespace engine {

class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Replaces the whole mesh with one built from `sources`. False when nothing in them
  // is walkable (the mesh is then empty and every query fails).
  bool build(const NavMeshBuildSettings& settings, std::vector<NavMeshSourceGeometry> sources);
  // Takes `sources` as the new input and rebuilds the tiles that touch `region`.
  // Without a previous build, or when the sources grew beyond the tiled area, it
  // builds everything. Returns the number of tiles rebuilt.
  int update(std::vector<NavMeshSourceGeometry> sources, const Bounds& region);
  // Takes `sources` as the new input and rebuilds the tiles under every source that
  // appeared, vanished or changed (matched by id and content). Returns tiles rebuilt.
  int updateChanged(std::vector<NavMeshSourceGeometry> sources);
  void clear();

  bool empty() const;
  int tileCount() const;
  int polygonCount() const;
  // Grows on every build or update that changed tiles; agents re-plan when it moves.
  uint64_t version() const;
  const NavMeshBuildSettings& settings() const;
  const std::vector<NavMeshSourceGeometry>& sources() const;

  // Half size of the box searched around path end points. The default reaches
  // agentHeight above and below, so a body centre about a metre above the floor
  // finds the floor.
  Vector3 queryExtents() const;
  void setQueryExtents(const Vector3& halfExtents);

  // Path from `from` to `to` through the areas in `areaMask`. True for complete and
  // partial paths; false (status Invalid, no corners) when an end is off the mesh.
  bool calculatePath(const Vector3& from, const Vector3& to, uint32_t areaMask, NavPath& path);
  // Nearest point on the mesh within `maxDistance` of `point`.
  bool samplePosition(const Vector3& point, float maxDistance, uint32_t areaMask, NavMeshHit& hit);
  // Nearest point on the mesh within the query extents of `point`.
  bool findNearest(const Vector3& point, uint32_t areaMask, NavMeshHit& hit);
  // Walks from `from` towards `to` over the surface; `hit.position` is where it stops
  // (at `to`, or at the edge it met). True when an edge stopped it.
  bool raycast(const Vector3& from, const Vector3& to, uint32_t areaMask, NavMeshHit& hit);

  // The mesh's triangles in world space (for drawing and checks).
  void collectTriangles(std::vector<Vector3>& triangleCorners) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
