#pragma once
// Seconds spent in the level being played. Setting Timer also keeps TimeFromStart, the
// whole seconds within the current minute (75.8 s gives 15), which the level-finish
// reports carry.
#include <cstdint>

#include "engine/core/type_registry.h"

namespace game {

class LevelTimer {
 public:
  static void describe(engine::TypeBuilder<LevelTimer>& t) {
    t.field("_timer", &LevelTimer::_timer);
    t.field("_timeFromStart", &LevelTimer::_timeFromStart);
  }

  float Timer() const { return _timer; }
  void SetTimer(float value);
  int32_t TimeFromStart() const { return _timeFromStart; }

 private:
  float _timer = 0;
  int32_t _timeFromStart = 0;
};

}  // namespace game
