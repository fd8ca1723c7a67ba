#pragma once
// A steering strategy: the direction of the pixel offset, normalised.
//
//   {"type": "JoystickInput", "sensitive": 1000}
#include "engine/core/component.h"
#include "game/input/i_player_input.h"

namespace game {

class JoystickInput : public engine::Component, public IPlayerInput {
 public:
  static void describe(engine::TypeBuilder<JoystickInput>& t) { t.field("sensitive", &JoystickInput::sensitive); }

  engine::Vector2 GetDirection(engine::Vector2 newPos, engine::Vector2 previousPos) override;
  engine::Vector2 SmoothedDirection() const { return direction_; }

  float sensitive = 1000;

 private:
  engine::Vector2 direction_{};
};

}  // namespace game
