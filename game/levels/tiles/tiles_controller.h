#pragma once
// The line-based floor: each frame it picks a random line and starts it blinking when
// it is idle and fewer than `_maxCountBlinking` lines blink now. Only one line at a time
// may be the one that vanishes.
//
// `CountBlinkingNow` and `currentDestroyedLine` describe the running floor; they are
// reset when a floor starts and when it goes, so a level left in the middle of a blink
// does not carry its count or its line into the next run.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class Line;

class TilesController : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<TilesController>& t);

  void onStart() override;
  void update() override;
  void onDestroy() override;

  std::vector<engine::Ref<Line>> _lines;
  int32_t _maxCountBlinking = 2;
  static int32_t CountBlinkingNow;
  static engine::Ref<Line> currentDestroyedLine;
};

}  // namespace game
