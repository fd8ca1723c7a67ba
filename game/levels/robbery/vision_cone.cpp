#include "game/levels/robbery/vision_cone.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void VisionCone::describe(engine::TypeBuilder<VisionCone>& t) {
  t.field("viewAngle", &VisionCone::viewAngle);
  t.field("range", &VisionCone::range);
  t.field("rayCount", &VisionCone::rayCount);
  t.field("obstacleLayers", &VisionCone::obstacleLayers);
  t.field("searchLayers", &VisionCone::searchLayers);
}

void VisionCone::onCreate() {
  rayCount = std::max(rayCount, 2);
  _lengths.assign(static_cast<size_t>(rayCount), range);
  // The drawn fan is this cone's own mesh; without a renderer the cone only sees.
  if (auto* renderer = object().getComponent<engine::MeshRenderer>()) {
    _mesh = std::make_shared<engine::Mesh>("VisionCone");
    renderer->setMesh(_mesh);
    Reshape();
  }
}

engine::Vector3 VisionCone::RayDirection(int i) const {
  const float half = viewAngle * 0.5f;
  const float a = -half + viewAngle * static_cast<float>(i) / static_cast<float>(rayCount - 1);
  return transform().rotation() * (engine::Quaternion::angleAxis(a, engine::Vector3::up()) * engine::Vector3::forward());
}

const std::vector<engine::Collider*>& VisionCone::Tick() {
  _seen.clear();
  _lengths.resize(static_cast<size_t>(rayCount));
  bool reshaped = false;
  engine::World& w = world();
  const engine::Vector3 origin = transform().position();
  for (int i = 0; i < rayCount; ++i) {
    const engine::Vector3 direction = RayDirection(i);
    // One query per ray for both masks: the nearest solid obstacle cuts the ray, then
    // what is searched for counts up to the cut.
    const std::vector<engine::RaycastHit> hits = engine::Physics::raycastAll(
        w, origin, direction, range, obstacleLayers | searchLayers, engine::QueryTriggerInteraction::Collide);
    float length = range;
    for (const engine::RaycastHit& hit : hits) {
      const engine::Collider* collider = hit.collider.get();
      if (collider && !collider->isTrigger() && (obstacleLayers & (1u << collider->object().layer())) &&
          hit.distance < length)
        length = hit.distance;
    }
    if (_lengths[static_cast<size_t>(i)] != length) reshaped = true;
    _lengths[static_cast<size_t>(i)] = length;
    for (const engine::RaycastHit& hit : hits) {
      engine::Collider* collider = hit.collider.get();
      if (!collider || hit.distance > length || !(searchLayers & (1u << collider->object().layer()))) continue;
      if (std::find(_seen.begin(), _seen.end(), collider) == _seen.end()) _seen.push_back(collider);
    }
  }
  // The fan lives in the cone's own space: it changes only when a cut does.
  if (_mesh && reshaped) Reshape();
  return _seen;
}

void VisionCone::Reshape() {
  // A fan in the cone's own space: the apex, then the cut end of each ray; the
  // triangles face up (clockwise seen from above).
  std::vector<engine::Vector3> vertices;
  vertices.reserve(_lengths.size() + 1);
  vertices.push_back(engine::Vector3::zero());
  const float half = viewAngle * 0.5f;
  for (size_t i = 0; i < _lengths.size(); ++i) {
    const float a = -half + viewAngle * static_cast<float>(i) / static_cast<float>(rayCount - 1);
    vertices.push_back(engine::Quaternion::angleAxis(a, engine::Vector3::up()) * engine::Vector3::forward() * _lengths[i]);
  }
  std::vector<int> triangles;
  triangles.reserve(3 * (_lengths.size() - 1));
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
    triangles.push_back(0);
    triangles.push_back(i);
    triangles.push_back(i + 1);
  }
  _mesh->clear();
  _mesh->setVertices(std::move(vertices));
  _mesh->setTriangles(std::move(triangles));
  _mesh->setNormals(std::vector<engine::Vector3>(_lengths.size() + 1, engine::Vector3::up()));
}

}  // namespace game
