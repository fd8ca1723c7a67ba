#pragma once
// Builds the Detour data of one navigation tile from source geometry (Recast's
// voxelise -> regions -> contours -> polygons pipeline). Used by NavMesh; game code
// has no use for it.
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_mesh_source_geometry.h"

namespace engine {

// Tile data allocated with Detour's allocator; hand it to the mesh or free it.
struct NavTileData {
  unsigned char* data = nullptr;
  int size = 0;
};

class NavMeshTileBuilder {
 public:
  explicit NavMeshTileBuilder(const NavMeshBuildSettings& settings);
  ~NavMeshTileBuilder();
  NavMeshTileBuilder(const NavMeshTileBuilder&) = delete;
  NavMeshTileBuilder& operator=(const NavMeshTileBuilder&) = delete;

  // Builds tile (tileX, tileZ) of the grid starting at `origin` (x, z used). Returns
  // empty data when no walkable surface falls inside the tile.
  NavTileData build(int tileX, int tileZ, const Vector3& origin, const std::vector<NavMeshSourceGeometry>& sources);

  // Margin around a tile whose geometry still shapes it (the border Recast needs).
  float borderWorldSize() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Frees tile data that was not given to a mesh.
void freeNavTileData(NavTileData& tile);

}  // namespace engine
