/*
 * Ties the menu's buttons to their handlers for as long as the component is enabled. Enabling and
 * disabling run the same wiring routine, so the set of handlers subscribed is also the set
 * unsubscribed. A click then either starts the game through the injected flow control or activates
 * a window object; closing a window is not done here.
 */
#include "game/composition/main_menu_control.h"

#include "engine/core/scene_object.h"
#include "game/composition/i_flow_control.h"

namespace game {

void MainMenuControl::describe(engine::TypeBuilder<MainMenuControl>& t) {
  t.inject("_flowControl", &MainMenuControl::_flowControl);
  t.field("playButton", &MainMenuControl::playButton);
  t.field("mapButton", &MainMenuControl::mapButton);
  t.field("settingsButton", &MainMenuControl::settingsButton);
  t.field("achievementsButton", &MainMenuControl::achievementsButton);
  t.field("mapWindow", &MainMenuControl::mapWindow);
  t.field("settingsWindow", &MainMenuControl::settingsWindow);
  t.field("achievementsWindow", &MainMenuControl::achievementsWindow);
}

void MainMenuControl::onEnable() { Wire(true); }

void MainMenuControl::onDisable() { Wire(false); }

void MainMenuControl::Wire(bool on) {
  auto wire = [on, this](const engine::Ref<engine::Button>& button, void (MainMenuControl::*handler)()) {
    // A button left unset is skipped, so the rest of the menu still gets wired.
    if (!button) return;
    if (on) button->onClick.subscribe(this, handler);
    else button->onClick.unsubscribe(this, handler);
  };
  wire(playButton, &MainMenuControl::RunGame);
  wire(mapButton, &MainMenuControl::OpenMap);
  wire(settingsButton, &MainMenuControl::OpenSettings);
  wire(achievementsButton, &MainMenuControl::OpenAchievements);
}

// Used without a null check, so injection must have filled _flowControl before play is clicked.
void MainMenuControl::RunGame() { _flowControl->RunGameStartProcess(); }

void MainMenuControl::OpenMap() {
  if (mapWindow) mapWindow->setActive(true);
}

void MainMenuControl::OpenSettings() {
  if (settingsWindow) settingsWindow->setActive(true);
}

void MainMenuControl::OpenAchievements() {
  if (achievementsWindow) achievementsWindow->setActive(true);
}

}  // namespace game
