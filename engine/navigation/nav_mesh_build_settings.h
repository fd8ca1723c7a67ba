#pragma once
// How a navigation mesh is voxelised and which agent it is built for. Units are metres
// and degrees. Out-of-range values are clamped where they are used.
#include <algorithm>

namespace engine {

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;   // walls are kept this far from the walkable surface's edge
  float agentHeight = 2.0f;   // minimum clearance under ceilings
  float agentMaxClimb = 0.4f; // steps up to this height are walkable
  float agentMaxSlope = 45.0f;
  // Voxel size; 0 picks radius / 3 horizontally and half of that vertically.
  float cellSize = 0.0f;
  float cellHeight = 0.0f;
  int tileSize = 64;          // tile edge in voxels; a partial rebuild redoes whole tiles
  float minRegionArea = 2.0f; // m^2: smaller islands are dropped

  // Voxels below 1 cm would only burn time; an agent without radius still gets them.
  float resolvedCellSize() const { return std::max(0.01f, cellSize > 0 ? cellSize : agentRadius / 3.0f); }
  float resolvedCellHeight() const { return std::max(0.005f, cellHeight > 0 ? cellHeight : resolvedCellSize() * 0.5f); }
  int resolvedTileSize() const { return std::clamp(tileSize, 16, 1024); }
  float tileWorldSize() const { return static_cast<float>(resolvedTileSize()) * resolvedCellSize(); }
};

}  // namespace engine
