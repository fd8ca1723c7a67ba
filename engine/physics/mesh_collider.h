#pragma once
// A mesh collider from `vertices` (local units) and `indices` (three per triangle).
// Static colliders use the triangles as they are; a convex collider uses the convex
// hull of the vertices and may move with a body or serve as a moving trigger. A
// non-convex mesh under a Rigidbody is used as its convex hull (with a warning),
// since the solver cannot move triangle soups.
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  static void describe(TypeBuilder<MeshCollider>& t);

  bool convex() const { return convex_; }
  void setConvex(bool convex);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  // Replaces the mesh; indices may be empty for a convex mesh.
  void setMesh(std::vector<Vector3> vertices, std::vector<int> indices);

 private:
  friend class PhysicsWorld;
  bool convex_ = false;
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
