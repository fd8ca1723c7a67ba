#pragma once
// Which hand a grab joint belongs to.
#include <cstdint>

namespace game {

enum class AttachedHand : int32_t { Left = 0, Right = 1, Any = 2 };

}  // namespace game
