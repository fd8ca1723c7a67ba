/*
 * Steers by direction alone, whatever the slide's length: offsets (30, 40) and (300, 400) both
 * give (0.6, 0.8).
 */
#include "game/input/joystick_input.h"

#include "game/input/smoothed_direction.h"

namespace game {

engine::Vector2 JoystickInput::GetDirection(engine::Vector2 newPos, engine::Vector2 previousPos) {
  const engine::Vector2 offset = newPos - previousPos;
  direction_ = SmoothDirection(direction_, offset, sensitive);
  return offset.normalized();
}

}  // namespace game
