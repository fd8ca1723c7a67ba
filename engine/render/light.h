#pragma once
// A light source. The front end lights meshes with the enabled lights: directional
// lights shine along their object's forward axis, point and spot lights from their
// position (spot lights treated as point lights), fading to nothing at `range`. The
// first enabled directional light is the main light: with `shadows` on, it casts
// shadows (a shadow map around what the camera looks at).
//
// Authored as {"type": "Light", "lightType": 0, "color": [1, 1, 1], "intensity": 1,
// "shadows": true}.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

enum class LightType { kDirectional = 0, kPoint = 1, kSpot = 2 };

class Light : public Component {
 public:
  static void describe(TypeBuilder<Light>& t) {
    t.field("lightType", &Light::type);
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("range", &Light::range);
    t.field("spotAngle", &Light::spotAngle);
    t.field("shadows", &Light::shadows);
  }

  LightType type = LightType::kDirectional;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;  // degrees
  bool shadows = true;
};

}  // namespace engine
