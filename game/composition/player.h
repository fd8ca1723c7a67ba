#pragma once
// A debug mover: W, A, S and D move the object along world z and x at
// `movementspeed` units per second. Its two help labels are listed for a debug
// overlay to draw.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace game {

class Player : public engine::Component {
 public:
  struct Label {
    std::string_view text;
    float x, y, width, height;
    engine::Color color;
  };
  static constexpr std::array<Label, 2> kOverlayLabels{{
      {"WASD to move player", 10, 10, 200, 25, engine::Color{1, 1, 1, 1}},
      {"Arrow keys to move camera", 10, 35, 200, 25, engine::Color{1, 1, 1, 1}},
  }};

  static void describe(engine::TypeBuilder<Player>& t) { t.field("movementspeed", &Player::movementspeed); }

  void update() override;

  float movementspeed = 5;
};

}  // namespace game
