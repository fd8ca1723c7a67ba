/*
 * Runs the choice a player has after losing: revive or restart. Button and timer handlers stay
 * attached from creation to destruction, while the time freeze follows the object being enabled
 * and disabled. Pressing revive requests an advertisement, whose result arrives in a callback that
 * may revive the player and close the pop-up. Restarting goes through the flow control, and the
 * end of the countdown swaps the buttons on offer.
 */
#include "game/ui/loose_pop_up_control.h"

#include "engine/core/scene_object.h"
#include "game/composition/i_flow_control.h"
#include "game/composition/i_time_control.h"
#include "game/composition/level_timer.h"
#include "game/levels/lightway/revive_contoller.h"
#include "game/services/ad_controller.h"
#include "game/ui/ui_revive_timer.h"

namespace game {

void LoosePopUpControl::describe(engine::TypeBuilder<LoosePopUpControl>& t) {
  describeShared(t);
  t.field("_reviveButton", &LoosePopUpControl::_reviveButton);
  t.field("_reviveTimer", &LoosePopUpControl::_reviveTimer);
  t.field("_noThanksButton", &LoosePopUpControl::_noThanksButton);
  t.field("_againButton", &LoosePopUpControl::_againButton);
  t.inject("_flowControl", &LoosePopUpControl::_flowControl);
  t.inject("_timeControl", &LoosePopUpControl::_timeControl);
  t.inject("_reviveContoller", &LoosePopUpControl::_reviveContoller);
  t.inject("_adController", &LoosePopUpControl::_adController);
}

void LoosePopUpControl::onEnable() { _timeControl->FreezeTime(); }
void LoosePopUpControl::onDisable() { _timeControl->UnfreezeTimeStatic(); }

void LoosePopUpControl::onCreate() {
  // The again button stays hidden until OnTimerEnded shows it, so during the countdown the choice
  // is revive or no thanks.
  if (engine::Button* again = _againButton.get()) again->object().setActive(false);
  if (engine::Button* b = _noThanksButton.get()) b->onClick.subscribe(this, &LoosePopUpControl::Restart);
  if (engine::Button* b = _againButton.get()) b->onClick.subscribe(this, &LoosePopUpControl::Restart);
  if (engine::Button* b = _reviveButton.get()) b->onClick.subscribe(this, &LoosePopUpControl::AskRevive);
  if (UIReviveTimer* timer = _reviveTimer.get()) timer->timerEnded.subscribe(this, &LoosePopUpControl::OnTimerEnded);
}

void LoosePopUpControl::onDestroy() {
  if (engine::Button* b = _noThanksButton.get()) b->onClick.unsubscribe(this, &LoosePopUpControl::Restart);
  if (engine::Button* b = _againButton.get()) b->onClick.unsubscribe(this, &LoosePopUpControl::Restart);
  if (engine::Button* b = _reviveButton.get()) b->onClick.unsubscribe(this, &LoosePopUpControl::AskRevive);
  if (UIReviveTimer* timer = _reviveTimer.get()) timer->timerEnded.unsubscribe(this, &LoosePopUpControl::OnTimerEnded);
}

void LoosePopUpControl::Restart() {
  _flowControl->RunRestartGame(LevelTimer{});
  _timeControl->UnfreezeTime();
}

void LoosePopUpControl::AskRevive() {
  // The advertisement can outlast this pop-up, so the callback holds a reference it can test
  // instead of a bare this.
  engine::Ref<LoosePopUpControl> self(this);
  _adController->ShowRewardAd(VideoAdPlacement::loose, [self](VideoAdCallbackResult result) {
    LoosePopUpControl* popUp = self.get();
    if (!popUp) return;
    // An unavailable advertisement counts as a watched one, so the player still gets the revive.
    // Other results leave the pop-up open for another choice.
    if (result != VideoAdCallbackResult::watched && result != VideoAdCallbackResult::not_available) return;
    popUp->_reviveContoller->Revive();
    // Switching the object off leads to onDisable, which releases the frozen time.
    popUp->SetActive(false);
  });
}

void LoosePopUpControl::OnTimerEnded() {
  if (engine::Button* b = _noThanksButton.get()) b->object().setActive(false);
  if (engine::Button* b = _reviveButton.get()) b->object().setActive(false);
  if (UIReviveTimer* timer = _reviveTimer.get()) timer->object().setActive(false);
  if (engine::Button* b = _againButton.get()) b->object().setActive(true);
}

}  // namespace game
