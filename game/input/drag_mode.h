#pragma once
// Who runs the current drag of DragControl: code (Procedural), the player's finger
// (User), or nobody (None).
#include <cstdint>

namespace game {

enum class DragMode : int32_t { Procedural = 0, User = 1, None = 2 };

}  // namespace game
