#pragma once
// The phase of a level run, as the phase hub announces it.
#include <cstdint>

namespace game {

enum class CombatState : int32_t { Intro = 0, Outro = 1, TheFight = 2, End = 3 };

}  // namespace game
