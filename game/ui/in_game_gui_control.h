#pragma once
// The in-game screen of every level: the skip, help, pause and main-menu buttons around
// the play field, the win pop-up (shown when the level's outro ends) with its next
// button, and the lose pop-up (shown when the level is lost).
//
// - Skip (`NextLevelButton`): a rewarded advertisement for placement `skip`; watched or
//   not available skips to the next level. Hidden (its `SkipWidget`) during the tutorial.
// - Help: asks the current level step for a hint.
// - Pause: opens the pause screen. Main menu: leaves the level.
// - Win pop-up next: 50 coins fly to the counter, the button stops taking presses, and
//   1.5 s later it hides; 2 s after that the 50 coins are added to the saved currency
//   and the flow starts the next level.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"

namespace game {

class AdController;
class AnalyticsController;
class CoinsManager;
class CombatController;
class HintControl;
class IFlowControl;
class IGameDataControl;
class ITimeControl;
class WinPopUpControl;

class InGameGUIControl : public engine::Component {
 public:
  static constexpr int32_t kWinReward = 50;
  static constexpr float kHideNextAfter = 1.5f;
  static constexpr float kNextLevelAfter = 2.0f;

  IFlowControl* _flowControl = nullptr;
  IGameDataControl* _gameDataControl = nullptr;
  HintControl* _hintControl = nullptr;
  CombatController* _combatController = nullptr;
  AnalyticsController* _analyticsController = nullptr;
  ITimeControl* _timeControl = nullptr;
  AdController* _adController = nullptr;
  engine::Ref<engine::Button> NextLevelButton;
  engine::Ref<engine::Button> HelpButton;
  engine::Ref<engine::Button> PauseButton;
  engine::Ref<engine::Button> MainMenuButton;
  engine::Ref<engine::Button> WinPopUpNextButton;
  engine::Ref<engine::SceneObject> SkipWidget;
  engine::Ref<CoinsManager> _coinsManager;
  engine::Ref<WinPopUpControl> _winPopUpControl;
  engine::Ref<engine::SceneObject> _loosePopUpControl;
  engine::Ref<engine::SceneObject> _pauseScreen;

  void onCreate() override;
  void onDestroy() override;

  // Leaves the level for the menu, as the main-menu button does.
  void LeftTheGame();

  static void describe(engine::TypeBuilder<InGameGUIControl>& t);

 private:
  void Wire(bool on);
  void OnSkip();
  void OnHelp();
  void OnPause();
  void OnNext();
  void ShowWinPopUp();
  void ShowLoosePopUp();
  engine::Routine NextEpisode();
};

}  // namespace game
