#pragma once
// The quest bar's check box: a tick drawn by a filled image that fills in over 0.3 s
// when the quest is done.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace game {

class UICheckBox : public engine::Component {
 public:
  static constexpr float kTickSeconds = 0.3f;

  engine::Ref<engine::Image> _checkImage;
  engine::Tween tweener;

  // Empties the tick and prepares its animation (paused, replayable).
  void onStart() override;
  void onDestroy() override;
  // Empties the tick.
  void Reset();
  // Plays the tick animation from its beginning.
  void SetDone();

  static void describe(engine::TypeBuilder<UICheckBox>& t);

 private:
  void Prepare();
};

}  // namespace game
