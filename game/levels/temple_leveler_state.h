#pragma once
// The state of a lever prop.
#include <cstdint>

namespace game {

enum class TempleLevelerState : int32_t { On = 0, Off = 1 };

}  // namespace game
