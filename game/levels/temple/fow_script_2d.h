#pragma once
// The fog of war for a camera that is the parent of the fog camera (a side view): the
// fog camera copies the parent camera's view, the plane is a copy of `prefab_fowPlane`
// kept in front of the camera each frame, and the distance to a unit is measured in x
// and y (the plane's depth stands in for the unit's z). Otherwise as Fow_Script.
//
//   {"type": "Fow_Script2D", "prefab_fowPlane": {"ref": "FogPlane"}, "fowPlaneScale": [4, 1, 3],
//    "planeOffset": [0, 0, 5], "planeRotation": 0, "updateFrequency": 0.1}
#include "game/levels/temple/fow_script.h"

namespace game {

class Fow_Script2D : public Fow_Script {
 public:
  // Every enabled fog-clearing unit (the side view's own list).
  static std::vector<FowUnit*> fowUnits;

  engine::Vector3 fowPlaneScale = engine::Vector3::one();
  engine::Vector3 planeOffset{};
  float planeRotation = 0;

  void onStart() override;
  void update() override;
  void UpdateFog() override;

  static void describe(engine::TypeBuilder<Fow_Script2D>& t);

 private:
  void PlacePlane();
};

}  // namespace game
