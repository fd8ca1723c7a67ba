/*
 * Derives the whole seconds from the time: 125.9 leaves 5.9, stored as 5.
 */
#include "game/composition/level_timer.h"

#include <cmath>

namespace game {

void LevelTimer::SetTimer(float value) {
  _timer = value;
  _timeFromStart = static_cast<int32_t>(std::fmod(value, 60.0f));
}

}  // namespace game
