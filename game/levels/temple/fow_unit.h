#pragma once
// A fog-clearing unit: while enabled it is listed with both fog components, which clear
// the fog plane within `radius` of it (see Fow_Script).
//
//   {"type": "FowUnit", "radius": 7, "edgeSharpness": 0}
#include "engine/core/component.h"

namespace game {

class FowUnit : public engine::Component {
 public:
  float radius = 10;
  float edgeSharpness = 0;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  static void describe(engine::TypeBuilder<FowUnit>& t) {
    t.field("radius", &FowUnit::radius);
    t.field("edgeSharpness", &FowUnit::edgeSharpness);
  }

 private:
  void Unlist();
};

}  // namespace game
