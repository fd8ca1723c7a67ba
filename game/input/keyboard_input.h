#pragma once
// Steering by keys for a person at a keyboard: W/A/S/D and the arrow keys make a
// virtual slide, as if a finger had gone down in the middle of the screen and slid the
// way the keys point (up for W/Up, left for A/Left), by `slide` of the screen's width
// across and of its height up and down (two keys together slide diagonally, the
// direction normalised first). The input hub measures that slide with its steering
// strategy exactly as it measures a finger's, so a key steers the puppet as the same
// slide by finger does: with the strategy in use, D steers (slide, 0), W (0, slide).
// Opposite keys cancel.
//
//   {"type": "KeyboardInput", "slide": 0.25}
#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {
class Input;
}

namespace game {

class KeyboardInput : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<KeyboardInput>& t);

  // The unit direction the held steering keys point (screen axes, y up); zero when
  // none is held or they cancel out.
  static engine::Vector2 KeyDirection(const engine::Input& input);
  // Where the virtual finger went down and where it is now, in screen pixels; false
  // when no steering key is held.
  bool VirtualSlide(const engine::Input& input, engine::Vector2& from, engine::Vector2& to) const;

  float slide = 0.25f;  // length of the virtual slide, in screen fractions
};

}  // namespace game
