#pragma once
// What a caller of the vision component means to look for. Declared for callers; the
// vision component does not read it.
#include <cstdint>

namespace game {

enum class FilterType : int32_t {
  CheckBall = 0,
  CheckObjectsAround = 1,
};

}  // namespace game
