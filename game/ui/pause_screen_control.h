#pragma once
// The pause screen. The game's time stands still while it is open (time scale 0); its
// resume button closes it and puts the time back at full speed.
//
//   {"type": "PauseScreenControl", "_resumeButton": {"ref": "PauseScreen/Resume", "component": "Button"}}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class ITimeControl;

class PauseScreenControl : public engine::Component {
 public:
  engine::Ref<engine::Button> _resumeButton;
  ITimeControl* _timeControl = nullptr;

  void onCreate() override;
  void onDestroy() override;
  void onEnable() override;
  void onDisable() override;
  void Resume();

  static void describe(engine::TypeBuilder<PauseScreenControl>& t);
};

}  // namespace game
