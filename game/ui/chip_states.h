#pragma once
// The look of a level's chip on the map.
#include <cstdint>

namespace game {

enum class ChipStates : int32_t { Completed = 0, Close = 1, Partial = 2, Current = 3 };

}  // namespace game
