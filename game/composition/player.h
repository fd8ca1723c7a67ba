#pragma once
// A debug mover: W, A, S and D move the object along world z and x at
// `movementspeed` units per second. F3 (kDebugKey) shows or hides its debug overlay:
// the two help labels of kOverlayLabels, white, at their places from the top-left of
// the screen, on a canvas of its own drawn over everything else.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class SceneObject;
}

namespace game {

class Player : public engine::Component {
 public:
  struct Label {
    std::string_view text;
    float x, y, width, height;  // pixels from the top-left of the screen
    engine::Color color;
  };
  static constexpr std::array<Label, 2> kOverlayLabels{{
      {"WASD to move player", 10, 10, 200, 25, engine::Color{1, 1, 1, 1}},
      {"Arrow keys to move camera", 10, 35, 200, 25, engine::Color{1, 1, 1, 1}},
  }};
  static constexpr std::string_view kDebugKey = "F3";
  static constexpr int kOverlaySortingOrder = 1000;

  static void describe(engine::TypeBuilder<Player>& t) { t.field("movementspeed", &Player::movementspeed); }

  void update() override;
  void onDestroy() override;

  // The overlay's canvas object, made the first time it is shown (null before).
  engine::SceneObject* Overlay() const { return overlay_.get(); }

  float movementspeed = 5;

 private:
  void ToggleOverlay();

  engine::Ref<engine::SceneObject> overlay_;
};

}  // namespace game
