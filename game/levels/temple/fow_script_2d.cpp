/*
 * Keeps a second camera and a fog plane in step with the parent camera. onStart finds both cameras
 * and creates the plane; update then copies the projection, moves the plane and, when Due allows,
 * recomputes the fog from this class's own unit list. A missing camera or plane skips just the
 * steps that need it.
 */
#include "game/levels/temple/fow_script_2d.h"

#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace game {

std::vector<FowUnit*> Fow_Script2D::fowUnits;

void Fow_Script2D::describe(engine::TypeBuilder<Fow_Script2D>& t) {
  t.field("fowPlaneScale", &Fow_Script2D::fowPlaneScale);
  t.field("planeOffset", &Fow_Script2D::planeOffset);
  t.field("planeRotation", &Fow_Script2D::planeRotation);
}

void Fow_Script2D::onStart() {
  engine::SceneObject* parent = object().parent();
  mainCamera = parent ? parent->getComponent<engine::Camera>() : nullptr;
  fowCamera = object().getComponent<engine::Camera>();
  if (mainCamera && fowCamera) {
    fowCamera->depth = mainCamera->depth + 1;
    fowCamera->nearClipPlane = mainCamera->nearClipPlane;
    fowCamera->farClipPlane = mainCamera->farClipPlane;
  }
  fogPlane.reset();
  if (prefab_fowPlane) fogPlane = engine::instantiate(world(), *prefab_fowPlane);
  TakePlane();
}

void Fow_Script2D::update() {
  if (mainCamera && fowCamera) {
    // The projection is copied each frame because it may change during play; depth and the clip
    // planes are copied once, in onStart.
    fowCamera->fieldOfView = mainCamera->fieldOfView;
    fowCamera->orthographic = mainCamera->orthographic;
    fowCamera->orthographicSize = mainCamera->orthographicSize;
  }
  PlacePlane();
  if (Due()) UpdateFog();
}

void Fow_Script2D::PlacePlane() {
  engine::SceneObject* plane = fogPlane.get();
  if (!plane || !mainCamera) return;
  const engine::Vector3 camera = mainCamera->transform().position();
  // The plane's z is planeOffset.z itself, not relative to the camera: a camera at (3, 2, -10)
  // with offset (0, 0, 5) puts the plane at (3, 2, 5).
  plane->transform().setPosition({camera.x + planeOffset.x, camera.y + planeOffset.y, planeOffset.z});
  plane->transform().setLocalScale(fowPlaneScale);
  plane->transform().setLocalEulerAngles({180, 0, planeRotation});
}

void Fow_Script2D::UpdateFog() { Recompute(fowUnits, true); }

}  // namespace game
