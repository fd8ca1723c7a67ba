/*
 * Connects the buttons of a level and the combat controller's end signals to the pop-ups, the hint
 * control and the flow control. The subscriptions last from onCreate to onDestroy. A win shows the
 * pop-up; its next button then starts the coin animation and a delayed routine that saves the
 * reward before it asks for the next level.
 */
#include "game/ui/in_game_gui_control.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/combat_controller.h"
#include "game/composition/i_flow_control.h"
#include "game/composition/i_time_control.h"
#include "game/data/i_game_data_control.h"
#include "game/objects/hint_control.h"
#include "game/services/ad_controller.h"
#include "game/ui/coins_manager.h"
#include "game/ui/win_pop_up_control.h"

namespace game {

void InGameGUIControl::describe(engine::TypeBuilder<InGameGUIControl>& t) {
  t.inject("_flowControl", &InGameGUIControl::_flowControl);
  t.inject("_gameDataControl", &InGameGUIControl::_gameDataControl);
  t.inject("_hintControl", &InGameGUIControl::_hintControl);
  t.inject("_combatController", &InGameGUIControl::_combatController);
  t.inject("_analyticsController", &InGameGUIControl::_analyticsController);
  t.inject("_timeControl", &InGameGUIControl::_timeControl);
  t.inject("_adController", &InGameGUIControl::_adController);
  t.field("NextLevelButton", &InGameGUIControl::NextLevelButton);
  t.field("HelpButton", &InGameGUIControl::HelpButton);
  t.field("PauseButton", &InGameGUIControl::PauseButton);
  t.field("MainMenuButton", &InGameGUIControl::MainMenuButton);
  t.field("WinPopUpNextButton", &InGameGUIControl::WinPopUpNextButton);
  t.field("SkipWidget", &InGameGUIControl::SkipWidget);
  t.field("_coinsManager", &InGameGUIControl::_coinsManager);
  t.field("_winPopUpControl", &InGameGUIControl::_winPopUpControl);
  t.field("_loosePopUpControl", &InGameGUIControl::_loosePopUpControl);
  t.field("_pauseScreen", &InGameGUIControl::_pauseScreen);
}

// One function both subscribes and unsubscribes, so the two lists cannot drift apart; a new button
// needs only one line here.
void InGameGUIControl::Wire(bool on) {
  auto hook = [&](const engine::Ref<engine::Button>& button, void (InGameGUIControl::*handler)()) {
    engine::Button* b = button.get();
    if (!b) return;
    if (on) b->onClick.subscribe(this, handler);
    else b->onClick.unsubscribe(this, handler);
  };
  // NextLevelButton skips the level by way of an advertisement; the next button of the win pop-up
  // is the one that leads to OnNext.
  hook(NextLevelButton, &InGameGUIControl::OnSkip);
  hook(HelpButton, &InGameGUIControl::OnHelp);
  hook(PauseButton, &InGameGUIControl::OnPause);
  hook(MainMenuButton, &InGameGUIControl::LeftTheGame);
  hook(WinPopUpNextButton, &InGameGUIControl::OnNext);
  // Without a combat controller the buttons still work, but no pop-up opens by itself.
  if (!_combatController) return;
  if (on) {
    _combatController->outroEnds.subscribe(this, &InGameGUIControl::ShowWinPopUp);
    _combatController->combatEndsLoose.subscribe(this, &InGameGUIControl::ShowLoosePopUp);
  } else {
    _combatController->outroEnds.unsubscribe(this, &InGameGUIControl::ShowWinPopUp);
    _combatController->combatEndsLoose.unsubscribe(this, &InGameGUIControl::ShowLoosePopUp);
  }
}

void InGameGUIControl::onCreate() {
  Wire(true);
  if (WinPopUpControl* win = _winPopUpControl.get()) win->SetActive(false);
  const auto player = _gameDataControl->GetPlayerPrefsData();
  // The skip widget is hidden until the saved data says the tutorial was passed.
  if (!player->tutorialPassed)
    if (engine::SceneObject* skip = SkipWidget.get()) skip->setActive(false);
  // The counter starts at the coins the player owns.
  if (CoinsManager* coins = _coinsManager.get()) coins->SetCoins(player->currency);
}

void InGameGUIControl::onDestroy() { Wire(false); }

void InGameGUIControl::OnSkip() {
  IFlowControl* flow = _flowControl;
  // The callback captures the flow control and not this component, so it does not touch this
  // component if the advertisement ends after the interface is destroyed.
  _adController->ShowRewardAd(VideoAdPlacement::skip, [flow](VideoAdCallbackResult result) {
    // A missing advertisement counts like a watched one, so the player can still skip; canceled,
    // clicked and none leave the level running.
    if (result == VideoAdCallbackResult::watched || result == VideoAdCallbackResult::not_available)
      flow->RunSkipGameStartProcess();
  });
}

void InGameGUIControl::OnHelp() { _hintControl->HintRequest(); }

void InGameGUIControl::OnPause() {
  if (engine::SceneObject* pause = _pauseScreen.get()) pause->setActive(true);
}

void InGameGUIControl::LeftTheGame() { _flowControl->RunGameOverProcess(); }

void InGameGUIControl::OnNext() {
  engine::Button* next = WinPopUpNextButton.get();
  // The interactable flag also serves as the guard against a second press, which would pay the
  // reward twice.
  if (!next || !next->interactable) return;
  if (CoinsManager* coins = _coinsManager.get()) {
    // Without a rect transform on the button the coins start from the screen origin.
    engine::Vector3 from{};
    if (auto* rect = next->object().getComponent<engine::RectTransform>()) {
      const engine::Vector2 c = rect->screenRect().center();
      from = {c.x, c.y, 0};
    }
    // This moves only the displayed count; the saved currency changes in NextEpisode.
    coins->AddCoins(from, kWinReward);
  }
  next->interactable = false;
  startRoutine(NextEpisode());
}

engine::Routine InGameGUIControl::NextEpisode() {
  // The two waits add up: the button goes after kHideNextAfter seconds, and the reward is saved
  // kNextLevelAfter seconds after that.
  co_await engine::seconds(kHideNextAfter);
  // The button is looked up again because it may have gone during the wait.
  if (engine::Button* next = WinPopUpNextButton.get()) next->object().setActive(false);
  co_await engine::seconds(kNextLevelAfter);
  // Read after the waits, so the reward is added to the currency as it stands now.
  auto player = _gameDataControl->GetPlayerPrefsData();
  player->currency += kWinReward;
  // Saved before the next level is requested, so the reward is stored by the time the flow control
  // takes over.
  player->Save();
  _flowControl->RunNextGameStartProcess();
}

// Bound to outroEnds, so the win pop-up waits for the outro, while a loss is shown on
// combatEndsLoose.
void InGameGUIControl::ShowWinPopUp() {
  if (WinPopUpControl* win = _winPopUpControl.get()) win->SetActive(true);
}

void InGameGUIControl::ShowLoosePopUp() {
  if (engine::SceneObject* lose = _loosePopUpControl.get()) lose->setActive(true);
}

}  // namespace game
