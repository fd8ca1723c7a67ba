#pragma once
// One piece of input to a navigation build: a triangle soup in world space, its
// bounds, and the area its walkable faces get.
#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_area.h"

namespace engine {

struct NavMeshSourceGeometry {
  std::vector<Vector3> vertices;
  std::vector<int> indices;  // three per triangle, either winding
  Bounds bounds;             // of the vertices (computeBounds)
  int area = kNavAreaWalkable;
  // Identifies the source across gathers (for example the component that made it), so
  // that a rebuild can tell which sources moved. 0: unknown.
  uintptr_t id = 0;

  void computeBounds();
  // A hash of the vertices, indices and area: equal sources hash equal.
  uint64_t contentHash() const;
  // Appends a box of `size` around `center` (local), placed by `localToWorld`.
  void addBox(const Vector3& center, const Vector3& size, const Matrix4x4& localToWorld);
  // Appends a capsule (a sphere when the ends meet) between world-space end points.
  void addCapsule(const Vector3& endA, const Vector3& endB, float radius);
  // Appends a triangle mesh (local), placed by `localToWorld`.
  void addMesh(const std::vector<Vector3>& localVertices, const std::vector<int>& meshIndices,
               const Matrix4x4& localToWorld);
};

}  // namespace engine
