/*
 * Recomputes the alpha of a fog plane's vertices around a shared list of units. onStart sets up
 * the camera and takes a private copy of the plane's mesh; update then counts a timer down and
 * calls UpdateFog when it runs out. Recompute works on the cached vertices and colours and writes
 * the colours back to the mesh.
 */
#include "game/levels/temple/fow_script.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/levels/temple/fow_unit.h"

namespace game {

// One list serves all instances. It holds plain pointers that Recompute dereferences, so a unit
// must be taken out before it is destroyed.
std::vector<FowUnit*> Fow_Script::fowUnits;

void Fow_Script::describe(engine::TypeBuilder<Fow_Script>& t) {
  t.field("color_fog", &Fow_Script::color_fog);
  t.field("prefab_fowPlane", &Fow_Script::prefab_fowPlane);
  t.field("updateFrequency", &Fow_Script::updateFrequency);
}

void Fow_Script::onStart() {
  // The fog is drawn by the game camera itself: both roles are the same camera, so only
  // its depth changes.
  mainCamera = object().getComponent<engine::Camera>();
  fowCamera = mainCamera;
  if (engine::Camera* fog = fowCamera.get()) {
    // Both refs name one camera, so this raises its own depth by 1, and the two clip plane lines
    // leave their values unchanged.
    fog->depth = mainCamera->depth + 1;
    fog->nearClipPlane = mainCamera->nearClipPlane;
    fog->farClipPlane = mainCamera->farClipPlane;
  }
  fogPlane = prefab_fowPlane;
  TakePlane();
}

bool Fow_Script::TakePlane() {
  engine::SceneObject* plane = fogPlane.get();
  if (!plane) {
    engine::Log::error("Fow_Script: {0} has no fog plane (prefab_fowPlane); the fog stays off", object().name());
    return false;
  }
  // Layer 0 is only reported; the plane is still set up.
  if (plane->layer() == 0) engine::Log::error(kMissingLayer);
  auto* renderer = plane->getComponent<engine::MeshRenderer>();
  if (!renderer || !renderer->mesh()) {
    engine::Log::error("Fow_Script: the fog plane {0} has no MeshRenderer with a mesh; the fog stays off", plane->name());
    return false;
  }
  fogPlaneMesh = std::make_shared<engine::Mesh>(*renderer->mesh());
  renderer->setMesh(fogPlaneMesh);
  renderer->material()->setColor(kTintColor, color_fog);
  fogPlaneVertices = fogPlaneMesh->vertices();
  // One colour per vertex, at matching indices. Recompute changes only the alpha, so the fog's
  // red, green and blue stay as set here.
  fogPlaneColors.assign(fogPlaneVertices.size(), color_fog);
  return true;
}

void Fow_Script::update() {
  if (mainCamera && fowCamera) fowCamera->fieldOfView = mainCamera->fieldOfView;
  if (Due()) UpdateFog();
}

bool Fow_Script::Due() {
  updateTimer -= world().time().deltaTime();
  if (updateTimer > 0) return false;
  // The timer restarts from the full interval and drops any overshoot. With 0.1 s and frames of
  // 0.04 s it goes 0.06, 0.02, -0.02, so the fog is due every third frame. It begins at 0, so the
  // first update is due at once, and an interval of 0 means every frame.
  updateTimer = updateFrequency;
  return true;
}

void Fow_Script::UpdateFog() { Recompute(fowUnits, false); }

void Fow_Script::Recompute(const std::vector<FowUnit*>& units, bool depthOnZ) {
  if (!fogPlaneMesh || !fogPlane) return;
  // Alpha starts at full fog and can only be lowered below, so the order of units does not matter
  // and an empty list leaves the plane covered.
  for (engine::Color& c : fogPlaneColors) c.a = 1;
  const engine::Matrix4x4 toWorld = fogPlane->transform().localToWorldMatrix();
  const engine::Vector3 planePosition = fogPlane->transform().position();
  // The smaller size keeps the index valid in both arrays.
  const size_t count = std::min(fogPlaneVertices.size(), fogPlaneColors.size());
  for (const FowUnit* unit : units) {
    const engine::Vector3 u = unit->transform().position();
    const float radius2 = unit->radius * unit->radius;
    const float edge = 50 * unit->edgeSharpness;
    for (size_t i = 0; i < count; ++i) {
      const engine::Vector3 p = toWorld.multiplyPoint3x4(fogPlaneVertices[i]);
      const float dx = p.x - u.x;
      // The axis across the plane is measured from the plane's own position, so a flat plane
      // facing that axis adds nothing to the distance.
      const float dy = depthOnZ ? p.y - u.y : p.y - planePosition.y;
      const float dz = depthOnZ ? p.z - planePosition.z : p.z - u.z;
      // With radius 4 and edgeSharpness 0.1, edge is 5 and radius2 is 16: a squared distance of 13
      // gives 0.5, 21 or more leaves the 1, and 0 gives -0.3125.
      const float alpha = (dx * dx + dy * dy + dz * dz - edge) / radius2;
      if (alpha < fogPlaneColors[i].a) fogPlaneColors[i].a = alpha;
    }
  }
  fogPlaneMesh->setColors(fogPlaneColors);
}

}  // namespace game
