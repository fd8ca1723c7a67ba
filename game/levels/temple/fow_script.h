#pragma once
// The fog of war over a level: a plane of fog whose vertex colours' alpha is recomputed
// every `updateFrequency` seconds from the enabled fog-clearing units (FowUnit). A vertex
// at world point p gets alpha = min over the units of (d² − 50 × edgeSharpness) / radius²
// with d² = (p.x − unit.x)² + (p.y − plane.y)² + (p.z − unit.z)² (the unit's height does
// not count), and 1 when no unit is near; the value is written as computed (it may fall
// below 0). The plane's shader turns the alpha into darkness ("_TintColor" is the fog's
// colour); the game logic only keeps the numbers, so headless runs compute the same fog.
//
// The component sits on the game camera, disabled; the camera controller's EnableFow
// gives it the plane (`prefab_fowPlane`, a scene object with a MeshRenderer, on a layer
// other than 0) and enables it, which starts it.
//
//   {"type": "Fow_Script", "enabled": false, "color_fog": [0, 0, 0, 1], "updateFrequency": 0.1}
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/math/math.h"

namespace engine {
class Camera;
class Mesh;
}  // namespace engine

namespace game {

class FowUnit;

class Fow_Script : public engine::Component {
 public:
  static constexpr const char* kTintColor = "_TintColor";
  static constexpr const char* kMissingLayer = "Error: Fog plane is missing the FOW layer!";

  // Every enabled fog-clearing unit.
  static std::vector<FowUnit*> fowUnits;

  engine::Color color_fog{0, 0, 0, 1};
  engine::Ref<engine::SceneObject> prefab_fowPlane;
  engine::Ref<engine::SceneObject> fogPlane;
  engine::Ref<engine::Camera> fowCamera;
  engine::Ref<engine::Camera> mainCamera;
  // The plane's own copy of its mesh (the shared asset is left alone).
  std::shared_ptr<engine::Mesh> fogPlaneMesh;
  std::vector<engine::Vector3> fogPlaneVertices;
  std::vector<engine::Color> fogPlaneColors;
  float updateFrequency = 0;
  float updateTimer = 0;

  // Does nothing (the plane comes from prefab_fowPlane).
  void SetFog(engine::SceneObject*) {}

  void onStart() override;
  void update() override;

  // Recomputes the fog over the whole plane now and writes it to the mesh.
  virtual void UpdateFog();

  static void describe(engine::TypeBuilder<Fow_Script>& t);

 protected:
  // Takes the plane's mesh, tints its material and fills the colours with the fog.
  // False (with an error naming the object) when the plane or its mesh is missing.
  bool TakePlane();
  // Counts the timer down by the frame time; true when the fog is due.
  bool Due();
  // The recomputation; `depthOnZ` measures the plane's depth along z (the 2D variant)
  // instead of its height along y.
  void Recompute(const std::vector<FowUnit*>& units, bool depthOnZ);
};

}  // namespace game
