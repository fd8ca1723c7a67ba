#pragma once
// A small generated level with known paths, 30 m square, floor top at y = 0:
//
//   z=+15 +-----------------------------+      +------+
//         |                             |      |island|   x 19..25, unreachable
//   z=0   |    ========wall=========    |      +------+
//         |      x -10..10, 2 m tall    |
//   z=-15 +-----------------------------+
//        x=-15                        x=15
//
// A walk from (0, z=-5) to (0, z=+5) has to go round an end of the wall.
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/navigation/nav_mesh_source_geometry.h"

namespace nav_test {

using engine::Matrix4x4;
using engine::NavMeshSourceGeometry;
using engine::Vector3;

inline NavMeshSourceGeometry box(Vector3 center, Vector3 size, int area = engine::kNavAreaWalkable, uintptr_t id = 0) {
  NavMeshSourceGeometry g;
  g.area = area;
  g.id = id;
  g.addBox(center, size, Matrix4x4::identity());
  return g;
}

inline NavMeshSourceGeometry floorBox() { return box({0, -0.5f, 0}, {30, 1, 30}, engine::kNavAreaWalkable, 1); }
inline NavMeshSourceGeometry wallBox() { return box({0, 1, 0}, {20, 2, 0.5f}, engine::kNavAreaWalkable, 2); }
inline NavMeshSourceGeometry islandBox() { return box({22, -0.5f, 0}, {6, 1, 6}, engine::kNavAreaWalkable, 3); }

inline std::vector<NavMeshSourceGeometry> level() { return {floorBox(), wallBox(), islandBox()}; }

// True when some segment of the polyline crosses the plane z = 0 between x = -10 and 10.
inline bool crossesWall(const std::vector<Vector3>& corners) {
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vector3 a = corners[i - 1], b = corners[i];
    if ((a.z < 0) == (b.z < 0) || a.z == b.z) continue;
    const float t = -a.z / (b.z - a.z);
    const float x = a.x + (b.x - a.x) * t;
    if (x > -10.0f && x < 10.0f) return true;
  }
  return false;
}

}  // namespace nav_test
