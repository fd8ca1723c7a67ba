#include "game/composition/main_menu_control.h"

#include "game/composition/i_flow_control.h"

namespace game {

void MainMenuControl::describe(engine::TypeBuilder<MainMenuControl>& t) {
  t.inject("_flowControl", &MainMenuControl::_flowControl);
  t.field("playButton", &MainMenuControl::playButton);
}

void MainMenuControl::onEnable() {
  if (playButton) playButton->onClick.subscribe(this, &MainMenuControl::RunGame);
}

void MainMenuControl::onDisable() {
  if (playButton) playButton->onClick.unsubscribe(this, &MainMenuControl::RunGame);
}

void MainMenuControl::RunGame() { _flowControl->RunGameStartProcess(); }

}  // namespace game
