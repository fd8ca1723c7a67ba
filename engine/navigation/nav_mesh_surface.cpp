/*
 * Owns a mesh, feeds it geometry gathered from the world, and registers itself with Navigation
 * while enabled. Builds and updates gather all sources afresh. Settings reach the mesh only
 * through buildNavMesh, so changing an agent size needs a full build, not an update.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/navigation/navigation.h"

namespace engine {

NavMeshBuildSettings NavMeshSurface::buildSettings() const {
  NavMeshBuildSettings s;
  s.agentRadius = agentRadius;
  s.agentHeight = agentHeight;
  s.agentMaxClimb = agentMaxClimb;
  s.agentMaxSlope = agentMaxSlope;
  // cellHeight is left at 0, making voxels half as high as wide: 0.2 gives 0.1.
  s.cellSize = cellSize;
  s.tileSize = tileSize;
  s.minRegionArea = minRegionArea;
  return s;
}

NavMeshCollectSettings NavMeshSurface::collectSettings() const {
  NavMeshCollectSettings c;
  c.layerMask = layerMask;
  c.defaultArea = defaultArea;
  c.root = collectObjects == NavMeshCollectObjects::Children ? &object() : nullptr;
  return c;
}

std::vector<NavMeshSourceGeometry> NavMeshSurface::gather() {
  std::vector<NavMeshSourceGeometry> sources;
  collectNavMeshSources(world(), collectSettings(), sources);
  return sources;
}

bool NavMeshSurface::buildNavMesh() {
  // Set even if nothing was walkable, so onStart won't build again.
  built_ = true;
  return mesh_.build(buildSettings(), gather());
}

int NavMeshSurface::updateNavMesh(const Bounds& region) {
  if (!built_) return buildNavMesh() ? mesh_.tileCount() : 0;
  return mesh_.update(gather(), region);
}

int NavMeshSurface::updateChangedNavMesh() {
  if (!built_) return buildNavMesh() ? mesh_.tileCount() : 0;
  return mesh_.updateChanged(gather());
}

void NavMeshSurface::removeData() {
  mesh_.clear();
  built_ = false;
}

void NavMeshSurface::onEnable() { Navigation::of(world()).add(*this); }

void NavMeshSurface::onStart() {
  if (buildOnStart && !built_) buildNavMesh();
}

// The mesh is kept, so enabling again needs no rebuild.
void NavMeshSurface::onDisable() {
  if (Navigation* navigation = world().system<Navigation>()) navigation->remove(*this);
}

}  // namespace engine
