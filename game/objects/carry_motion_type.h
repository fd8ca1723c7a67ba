#pragma once
// The arm pose a character holds while carrying an item. `Unknown` is what the
// character reports for an item that has just been dropped.
#include <cstdint>

namespace game {

enum class CarryMotionType : int32_t { FullStretchedForward = 0, HalfBendForward = 1, Side = 2, Top = 3, Unknown = 4 };

}  // namespace game
