/*
 * Maps contiguous runs of key codes by arithmetic and the remaining named keys through a switch.
 */
#include "engine/frontend/key_names.h"

#include <SDL2/SDL.h>

namespace engine {

std::string keyName(int key) {
  // SDL letter codes are the lowercase characters whether or not Shift is held; the offset from
  // 'a' gives the capital, so SDLK_c becomes "C".
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
  // The offset starts at 0, hence the + 1: SDLK_F3 is 2 past SDLK_F1 and gives "F3".
  if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(key - SDLK_F1 + 1);
  switch (key) {
    case SDLK_SPACE: return "Space";
    case SDLK_ESCAPE: return "Escape";
    case SDLK_RETURN: return "Return";
    case SDLK_TAB: return "Tab";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_LSHIFT: return "LeftShift";
    case SDLK_RSHIFT: return "RightShift";
    case SDLK_LCTRL: return "LeftControl";
    case SDLK_RCTRL: return "RightControl";
    case SDLK_LALT: return "LeftAlt";
    case SDLK_RALT: return "RightAlt";
    default: return {};
  }
}

}  // namespace engine
