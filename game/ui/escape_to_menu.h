#pragma once
// On the desktop, the Escape key leaves the level for the menu, as the interface's menu
// button does.
#include "engine/core/component.h"

namespace game {

class IFlowControl;

class EscapeToMenu : public engine::Component {
 public:
  IFlowControl* _flowControl = nullptr;
  void update() override;
  static void describe(engine::TypeBuilder<EscapeToMenu>& t);
};

}  // namespace game
