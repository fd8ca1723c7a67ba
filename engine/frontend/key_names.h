#pragma once
// SDL key codes to the key names engine/input uses.
#include <string>

namespace engine {
// Empty for keys the game has no name for.
std::string keyName(int sdlKeycode);
}  // namespace engine
