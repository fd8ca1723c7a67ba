#pragma once
// Which hand of the upper body; also the index into every two-entry hand array.
#include <cstdint>

namespace game {

enum class UpperBodySide : int32_t { Left = 0, Right = 1 };

}  // namespace game
