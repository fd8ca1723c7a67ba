#pragma once
// Counters in saved records are 32-bit and grow for as long as the game is played:
// they stop at the largest value rather than overflow (which would be undefined and
// would turn a player's count negative).
#include <cstdint>
#include <limits>

namespace game {

constexpr int32_t saturatingAdd(int32_t value, int32_t by) {
  const int64_t sum = static_cast<int64_t>(value) + by;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace game
