#pragma once
// Marks an object as navigation geometry: a box, or a triangle mesh, in the object's
// own space. Walkable tops become navigation surface (in `area`); the rest blocks.
// Navigation also takes static colliders when the physics module is present; this
// component is for geometry that has no collider, or needs its own area.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_area.h"
#include "engine/navigation/nav_mesh_source_geometry.h"

namespace engine {

enum class NavMeshSourceShape { Box = 0, Mesh = 1 };

class NavMeshSource : public Component {
 public:
  NavMeshSourceShape shape = NavMeshSourceShape::Box;
  Vector3 center;                     // box centre, local
  Vector3 size{1.0f, 1.0f, 1.0f};     // box size, local
  std::vector<Vector3> vertices;      // mesh, local
  std::vector<int> indices;           // mesh, three per triangle
  int area = kNavAreaWalkable;

  // The geometry in world space, as placed now.
  NavMeshSourceGeometry geometry() const;

  static void describe(TypeBuilder<NavMeshSource>& t) {
    t.field("shape", &NavMeshSource::shape);
    t.field("center", &NavMeshSource::center);
    t.field("size", &NavMeshSource::size);
    t.field("vertices", &NavMeshSource::vertices);
    t.field("indices", &NavMeshSource::indices);
    t.field("area", &NavMeshSource::area);
  }
};

}  // namespace engine
