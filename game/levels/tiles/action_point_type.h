#pragma once
// The role of a cell of a cell map.
#include <cstdint>

namespace game {

enum class ActionPointType : int32_t { START_PLATFORM = 0, END_PLATFORM = 1, DISSOLVER = 2, GEM = 4 };

}  // namespace game
