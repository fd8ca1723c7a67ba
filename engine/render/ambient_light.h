#pragma once
// The light that comes from everywhere, one per scene (the first enabled one counts):
// surfaces facing up get `skyColor`, surfaces facing down `groundColor`, blended in
// between, times `intensity`. A `background` with alpha above zero replaces the clear
// colour of the cameras that clear to a solid colour (a level's sky). With `fog` above
// zero, surfaces fade toward that background with distance, reaching it fully at `fog`
// metres.
//
// Authored as {"type": "AmbientLight", "skyColor": "#B8C7D9", "groundColor": "#5A5048",
// "intensity": 0.5, "background": "#9CC3E0", "fog": 60}. Without one, a neutral grey
// ambient, the cameras' own background and no fog.
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class AmbientLight : public Component {
 public:
  static void describe(TypeBuilder<AmbientLight>& t) {
    t.field("skyColor", &AmbientLight::skyColor);
    t.field("groundColor", &AmbientLight::groundColor);
    t.field("intensity", &AmbientLight::intensity);
    t.field("background", &AmbientLight::background);
    t.field("fog", &AmbientLight::fog);
  }

  Color skyColor{0.6f, 0.6f, 0.6f, 1};
  Color groundColor{0.45f, 0.45f, 0.45f, 1};
  float intensity = 0.6f;
  Color background{0, 0, 0, 0};  // alpha 0: the cameras' own
  float fog = 0;                 // metres; 0: no fog
};

}  // namespace engine
