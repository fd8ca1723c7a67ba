#pragma once
// The menu's play button: starts the current level through the flow control.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class IFlowControl;

class MainMenuControl : public engine::Component {
 public:
  IFlowControl* _flowControl = nullptr;
  engine::Ref<engine::Button> playButton;

  void onEnable() override;
  void onDisable() override;
  void RunGame();

  static void describe(engine::TypeBuilder<MainMenuControl>& t);
};

}  // namespace game
