/*
 * Checks on each update whether Escape went down and, if so, runs the flow control's game-over
 * process.
 */
#include "game/ui/escape_to_menu.h"

#include "engine/input/input.h"
#include "game/composition/i_flow_control.h"

namespace game {

void EscapeToMenu::describe(engine::TypeBuilder<EscapeToMenu>& t) { t.inject("_flowControl", &EscapeToMenu::_flowControl); }

void EscapeToMenu::update() {
  if (engine::inputOf(world()).getKeyDown("Escape")) _flowControl->RunGameOverProcess();
}

}  // namespace game
