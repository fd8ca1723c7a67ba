#pragma once
// The lose pop-up's revive countdown. It counts real (unscaled) time, so it runs while
// the game's time is frozen: the fill image fills from 0 to 1 over `timeout` seconds
// and the label shows the whole seconds left (9, 8, ..., 0). Whenever the count
// reaches `timeout` it starts again from 0 and raises timerEnded.
//
//   {"type": "UIReviveTimer", "fillImage": {...}, "progress": {...}, "timeout": 10}
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace game {

class UIReviveTimer : public engine::Component {
 public:
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Text> progress;
  float timeout = 10;
  float t = 0;
  bool _isEnabled = true;
  engine::Event<> timerEnded;

  void onEnable() override;
  void update() override;
  void DisableTimer();

  static void describe(engine::TypeBuilder<UIReviveTimer>& t);
};

}  // namespace game
