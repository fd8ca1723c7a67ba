/*
 * Builds a wedge mesh from a radius, an opening angle and a height, and gives the same geometry to
 * the renderer and the collider. onCreate finds both, and BuildHitBox skips either one if it is
 * not there. Vertices come in bottom and top pairs along the arc, followed by the two centres, and
 * the triangle loops rely on that order.
 */
#include "game/combat/hit_box.h"

#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void HitBox::describe(engine::TypeBuilder<HitBox>& t) {
  t.field("angle", &HitBox::angle);
  t.field("step", &HitBox::step);
  t.field("r", &HitBox::r);
  t.field("height", &HitBox::height);
}

void HitBox::onCreate() {
  meshFilter = object().getComponent<engine::MeshRenderer>();
  _meshCollider = object().getComponent<engine::MeshCollider>();
}

void HitBox::BuildHitBox(float radius, float openingAngle, float boxHeight) {
  r = radius;
  angle = openingAngle;
  height = boxHeight;
  // At least two columns are needed, or the division by n - 1 below would be by zero.
  const int n = step < 2 ? 2 : step;
  std::vector<engine::Vector3> vertices(static_cast<size_t>(2 * n + 2));
  for (int i = 0; i < n; ++i) {
    // Spreads the columns from 0 to the full angle: with n = 10 and angle 90 they stand 10 degrees
    // apart.
    const float theta = static_cast<float>(i) / static_cast<float>(n - 1) * angle * engine::kDeg2Rad;
    const engine::Vector3 bottom{std::cos(theta) * radius, 0, std::sin(theta) * radius};
    vertices[static_cast<size_t>(2 * i)] = bottom;
    vertices[static_cast<size_t>(2 * i + 1)] = bottom + engine::Vector3{0, height, 0};
  }
  const int bottomCentre = 2 * n, topCentre = 2 * n + 1;
  vertices[static_cast<size_t>(bottomCentre)] = {0, 0, 0};
  vertices[static_cast<size_t>(topCentre)] = {0, height, 0};

  std::vector<int> triangles;
  triangles.reserve(static_cast<size_t>(12 * n));
  const int strip = 2 * (n - 1);
  for (int k = 0; k < strip; ++k) {  // the curved wall
    // Odd triangles list their corners in reverse to keep the same winding: k = 0 gives 0, 1, 2
    // and k = 1 gives 3, 2, 1.
    if (k % 2 == 0) triangles.insert(triangles.end(), {k, k + 1, k + 2});
    else triangles.insert(triangles.end(), {k + 2, k + 1, k});
  }
  for (int k = 0; k < strip; ++k) {  // the bottom and top fans
    // Even k are bottom vertices and odd k top ones, so k + 2 is the next column at the same
    // height.
    if (k % 2 == 0) triangles.insert(triangles.end(), {k, k + 2, bottomCentre});
    else triangles.insert(triangles.end(), {topCentre, k + 2, k});
  }
  const int lastBottom = 2 * (n - 1), lastTop = lastBottom + 1;  // the two flat ends
  triangles.insert(triangles.end(), {bottomCentre, 1, 0, topCentre, 1, bottomCentre, bottomCentre, lastTop, topCentre,
                                     bottomCentre, lastBottom, lastTop});

  modelMesh = std::make_shared<engine::Mesh>("ProceduralHitBox");
  modelMesh->setVertices(vertices);
  modelMesh->setTriangles(triangles);
  modelMesh->recalculateNormals();
  modelMesh->recalculateBounds();
  if (engine::MeshRenderer* renderer = meshFilter.get()) renderer->setMesh(modelMesh);
  if (engine::MeshCollider* shape = _meshCollider.get()) {
    shape->setConvex(true);
    shape->setMesh(vertices, triangles);
  }
  // The arc starts at +X, so its middle lies at angle / 2; an angle of 90 needs a turn of -45 to
  // face forward.
  transform().setLocalRotation(engine::Quaternion::angleAxis(angle / 2 - 90, engine::Vector3::up()));
}

}  // namespace game
