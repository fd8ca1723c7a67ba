#pragma once
// The level progress bar: nine numbered units over a fill line. Units before the
// current level show as passed, the current one is raised and highlighted, later ones
// are locked.
//
// Levels are shown in pages of nine: level n sits on unit ((n - 1) mod 9) + 1 of the
// page whose first unit is numbered n - that + 1. Levels 1-9 use the units 1-9 as
// numbered; level 10 starts the next page (units numbered 10-18, unit 1 current), and so
// on. A level number below 1 counts as 1.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace game {

class IGameDataControl;
class UIProgressBarLine;
class UIProgressBarUnit;

class UIProgressBarControl : public engine::Component {
 public:
  static constexpr int kUnitCount = 9;

  std::vector<engine::Ref<UIProgressBarUnit>> _progressBarUnits;
  engine::Ref<UIProgressBarLine> _barLine;
  engine::Ref<engine::Text> _leftBarText;
  engine::Ref<engine::Text> _rightBarText;
  IGameDataControl* _gameDataControl = nullptr;
  int progress = 0;

  // Numbers the units and shows the player's level (see above); the line starts empty.
  void onCreate() override;
  // Shows n of eight steps done: both texts "?", units 1..n passed, unit n + 1 current,
  // the rest locked, the line at n. n is clamped to 0..8.
  void SetProgress(int n);
  void SetVisible(bool visible);

  // The unit (1-9) that shows the level with this number, and the number of the page's first unit.
  static int UnitOfLevel(int levelNumber);
  static int FirstLevelOfPage(int levelNumber);

  static void describe(engine::TypeBuilder<UIProgressBarControl>& t);

 private:
  UIProgressBarUnit* Unit(int number) const;  // 1-based; null past the list
};

}  // namespace game
