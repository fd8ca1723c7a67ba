/*
 * Schedules the blinking lines: the first line starts with the floor, then each update makes one
 * random pick and starts at most one line.
 */
#include "game/levels/tiles/tiles_controller.h"

#include "engine/core/world.h"
#include "game/levels/tiles/line.h"

namespace game {

int32_t TilesController::CountBlinkingNow = 0;
engine::Ref<Line> TilesController::currentDestroyedLine;

void TilesController::describe(engine::TypeBuilder<TilesController>& t) {
  t.field("_lines", &TilesController::_lines);
  t.field("_maxCountBlinking", &TilesController::_maxCountBlinking);
}

void TilesController::onStart() {
  CountBlinkingNow = 0;
  currentDestroyedLine.reset();
  if (!_lines.empty())
    if (Line* first = _lines.front().get()) first->startRoutine(first->BlinkRoutine());
}

void TilesController::update() {
  if (_lines.empty()) return;
  const int i = world().random().range(0, static_cast<int>(_lines.size()));
  Line* line = _lines[static_cast<size_t>(i)].get();
  // A pick that lands on a busy or vanished line is simply lost until the next frame, since both
  // keep `isExecuteNow` set.
  if (line && !line->isExecuteNow && CountBlinkingNow < _maxCountBlinking) line->startRoutine(line->BlinkRoutine());
}

void TilesController::onDestroy() {
  CountBlinkingNow = 0;
  currentDestroyedLine.reset();
}

}  // namespace game
