#pragma once
// The lose pop-up. While it is up the game's time is frozen. It offers a revive through
// a rewarded advertisement (placement `loose`) for as long as the revive countdown runs;
// when the countdown ends only the again button is left. "No thanks" and "again"
// restart the level with a fresh level timer.
//
//   {"type": "LoosePopUpControl", "_reviveButton": ..., "_reviveTimer": ..., "_noThanksButton": ...,
//    "_againButton": ...}
#include "engine/ui/button.h"
#include "game/ui/pop_up_control.h"

namespace game {

class AdController;
class IFlowControl;
class ITimeControl;
class ReviveContoller;
class UIReviveTimer;

class LoosePopUpControl : public PopUpControl {
 public:
  engine::Ref<engine::Button> _reviveButton;
  engine::Ref<UIReviveTimer> _reviveTimer;
  engine::Ref<engine::Button> _noThanksButton;
  engine::Ref<engine::Button> _againButton;
  IFlowControl* _flowControl = nullptr;
  ITimeControl* _timeControl = nullptr;
  ReviveContoller* _reviveContoller = nullptr;
  AdController* _adController = nullptr;

  void onCreate() override;
  void onDestroy() override;
  void onEnable() override;
  void onDisable() override;

  static void describe(engine::TypeBuilder<LoosePopUpControl>& t);

 private:
  void Restart();
  void AskRevive();
  void OnTimerEnded();
};

}  // namespace game
