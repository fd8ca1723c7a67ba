/*
 * Sums the held keys into a unit direction, then VirtualSlide stretches it into two pixel
 * positions around the screen centre.
 */
#include "game/input/keyboard_input.h"

#include "engine/core/type_registry.h"
#include "engine/input/input.h"

namespace game {

void KeyboardInput::describe(engine::TypeBuilder<KeyboardInput>& t) { t.field("slide", &KeyboardInput::slide); }

engine::Vector2 KeyboardInput::KeyDirection(const engine::Input& input) {
  const auto held = [&input](const char* letter, const char* arrow) { return input.getKey(letter) || input.getKey(arrow); };
  engine::Vector2 direction{};
  if (held("D", "Right")) direction.x += 1;
  if (held("A", "Left")) direction.x -= 1;
  if (held("W", "Up")) direction.y += 1;
  if (held("S", "Down")) direction.y -= 1;
  // Zero is returned as it is, since it has no direction to normalise and VirtualSlide tests for
  // it.
  return direction == engine::Vector2::zero() ? direction : direction.normalized();
}

bool KeyboardInput::VirtualSlide(const engine::Input& input, engine::Vector2& from, engine::Vector2& to) const {
  const engine::Vector2 direction = KeyDirection(input);
  if (direction == engine::Vector2::zero()) return false;
  const engine::Vector2 screen = input.screenSize();
  from = screen * 0.5f;
  // Each axis scales by its own screen side: D and W on 1000 by 800 with slide 0.25 end near (677,
  // 541).
  to = from + engine::Vector2{direction.x * screen.x, direction.y * screen.y} * slide;
  return true;
}

}  // namespace game
