/*
 * Turns the component's box or mesh into world-space triangles carrying its area.
 */
#include "engine/navigation/nav_mesh_source.h"

#include "engine/core/scene_object.h"

namespace engine {

NavMeshSourceGeometry NavMeshSource::geometry() const {
  NavMeshSourceGeometry g;
  g.area = area;
  // The address is stable across gathers, so updateChanged can match this source.
  g.id = reinterpret_cast<uintptr_t>(this);
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  if (shape == NavMeshSourceShape::Mesh) g.addMesh(vertices, indices, toWorld);
  else g.addBox(center, size, toWorld);
  return g;
}

}  // namespace engine
