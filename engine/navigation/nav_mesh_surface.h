#pragma once
// A navigation surface: builds a navigation mesh at run time from the scene geometry
// its settings select, and rebuilds it (or the part that changed) on request. While
// enabled it is known to the world's Navigation, which answers queries with it.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/navigation/nav_area.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_mesh_gatherer.h"

namespace engine {

enum class NavMeshCollectObjects {
  All = 0,       // every loaded scene
  Children = 1,  // this object and its descendants
};

class NavMeshSurface : public Component {
 public:
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  float cellSize = 0.0f;   // 0: agentRadius / 3
  int tileSize = 64;       // voxels per tile edge
  float minRegionArea = 2.0f;
  NavMeshCollectObjects collectObjects = NavMeshCollectObjects::All;
  uint32_t layerMask = 0xFFFFFFFFu;  // physics layers whose geometry counts
  int defaultArea = kNavAreaWalkable;
  bool buildOnStart = true;  // build before the first frame when nothing was built yet

  // Gathers the geometry and rebuilds the whole mesh. False when nothing is walkable.
  bool buildNavMesh();
  // Gathers the geometry again and rebuilds only the tiles touching `region`.
  // Returns the number of tiles rebuilt.
  int updateNavMesh(const Bounds& region);
  // Gathers the geometry again and rebuilds only the tiles under geometry that
  // moved, changed, appeared or vanished since the last build.
  int updateChangedNavMesh();
  void removeData();

  NavMesh& navMesh() { return mesh_; }
  const NavMesh& navMesh() const { return mesh_; }
  NavMeshBuildSettings buildSettings() const;
  NavMeshCollectSettings collectSettings() const;

  void onEnable() override;
  void onStart() override;
  void onDisable() override;

  static void describe(TypeBuilder<NavMeshSurface>& t) {
    t.field("agentRadius", &NavMeshSurface::agentRadius);
    t.field("agentHeight", &NavMeshSurface::agentHeight);
    t.field("agentMaxClimb", &NavMeshSurface::agentMaxClimb);
    t.field("agentMaxSlope", &NavMeshSurface::agentMaxSlope);
    t.field("cellSize", &NavMeshSurface::cellSize);
    t.field("tileSize", &NavMeshSurface::tileSize);
    t.field("minRegionArea", &NavMeshSurface::minRegionArea);
    t.field("collectObjects", &NavMeshSurface::collectObjects);
    t.field("layerMask", &NavMeshSurface::layerMask);
    t.field("defaultArea", &NavMeshSurface::defaultArea);
    t.field("buildOnStart", &NavMeshSurface::buildOnStart);
  }

 private:
  std::vector<NavMeshSourceGeometry> gather();
  NavMesh mesh_;
  bool built_ = false;
};

}  // namespace engine
