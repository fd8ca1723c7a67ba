#pragma once
// Which grid of a cell map the editor paints.
#include <cstdint>

namespace game {

enum class DrawMode : int32_t { ROLE = 0, PATH = 1 };

}  // namespace game
