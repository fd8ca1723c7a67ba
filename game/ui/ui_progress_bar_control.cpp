/*
 * Draws a row of numbered units and a fill line in one of two ways. onCreate shows the page of
 * levels around the player's saved level, while SetProgress replaces that picture with a count of
 * finished steps. Both go through Unit, which turns a 1-based number into a unit or null, so a
 * short list or an empty slot is tolerated.
 */
#include "game/ui/ui_progress_bar_control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/data/i_game_data_control.h"
#include "game/ui/ui_progress_bar_line.h"
#include "game/ui/ui_progress_bar_unit.h"

namespace game {

void UIProgressBarControl::describe(engine::TypeBuilder<UIProgressBarControl>& t) {
  t.field("_progressBarUnits", &UIProgressBarControl::_progressBarUnits);
  t.field("_barLine", &UIProgressBarControl::_barLine);
  t.field("_leftBarText", &UIProgressBarControl::_leftBarText);
  t.field("_rightBarText", &UIProgressBarControl::_rightBarText);
  t.inject("_gameDataControl", &UIProgressBarControl::_gameDataControl);
  t.field("progress", &UIProgressBarControl::progress);
}

// Level 18 gives 17 % 9 + 1 = 9, the last unit of its page, whose first level is 18 - 9 + 1 = 10.
// Raising the number to at least 1 first keeps the remainder from going negative.
int UIProgressBarControl::UnitOfLevel(int levelNumber) { return (std::max(levelNumber, 1) - 1) % kUnitCount + 1; }

int UIProgressBarControl::FirstLevelOfPage(int levelNumber) {
  return std::max(levelNumber, 1) - UnitOfLevel(levelNumber) + 1;
}

UIProgressBarUnit* UIProgressBarControl::Unit(int number) const {
  if (number < 1 || number > static_cast<int>(_progressBarUnits.size())) return nullptr;
  return _progressBarUnits[static_cast<size_t>(number - 1)].get();
}

void UIProgressBarControl::onCreate() {
  // A wrong count is only reported; the loop below runs over the units that exist.
  if (_progressBarUnits.size() != kUnitCount)
    engine::Log::warning("UIProgressBarControl '{0}': {1} units instead of {2}", object().name(),
                         _progressBarUnits.size(), kUnitCount);
  const int levelNumber = _gameDataControl->GetPlayerPrefsData()->level_number;
  const int current = UnitOfLevel(levelNumber);
  const int first = FirstLevelOfPage(levelNumber);
  for (int i = 1; i <= static_cast<int>(_progressBarUnits.size()); ++i) {
    UIProgressBarUnit* unit = Unit(i);
    if (!unit) continue;
    unit->SetNumber(first + i - 1);
    if (i <= current) unit->SetUnitIconAsPassed();
    else unit->SetUnitIconAsLocked();
  }
  // Comes after the loop, which has already marked the current unit as passed.
  if (UIProgressBarUnit* unit = Unit(current)) unit->SetUnitIconAsActive();
  if (_barLine) _barLine->SetProgress(0);
}

void UIProgressBarControl::SetProgress(int n) {
  if (_leftBarText) _leftBarText->text = "?";
  if (_rightBarText) _rightBarText->text = "?";
  n = std::clamp(n, 0, 8);
  // Locking every unit first clears marks left by an earlier, higher value.
  for (const auto& unit : _progressBarUnits)
    if (unit) unit->SetUnitIconAsLocked();
  for (int i = 1; i <= n; ++i)
    if (UIProgressBarUnit* unit = Unit(i)) unit->SetUnitIconAsPassed();
  // With n = 3, units 1 to 3 are passed and unit 4 is active. The clamp to 8 keeps n + 1 within
  // the nine units.
  if (UIProgressBarUnit* unit = Unit(n + 1)) unit->SetUnitIconAsActive();
  if (_barLine) _barLine->SetProgress(n);
}

void UIProgressBarControl::SetVisible(bool visible) {
  for (const auto& unit : _progressBarUnits)
    if (unit) unit->SetVisible(visible);
  if (_barLine) _barLine->SetVisible(visible);
}

}  // namespace game
