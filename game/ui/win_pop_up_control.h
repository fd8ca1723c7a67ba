#pragma once
// The win pop-up: shown by the in-game interface when the level's outro ends; its next
// button is wired by the interface (the reward and the next level).
//
//   {"type": "WinPopUpControl", "_title": {...}, "_icon": {...}, "_nextButton": {"ref": "...", "component": "Button"}}
#include "engine/ui/button.h"
#include "game/ui/pop_up_control.h"

namespace game {

class WinPopUpControl : public PopUpControl {
 public:
  engine::Ref<engine::Button> _nextButton;

  static void describe(engine::TypeBuilder<WinPopUpControl>& t) {
    describeShared(t);
    t.field("_nextButton", &WinPopUpControl::_nextButton);
  }
};

}  // namespace game
