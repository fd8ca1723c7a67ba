/*
 * Registers what the menu scene's container can hand out. The players registry is created on an
 * object of its own, while the menu control and the pop-up must already stand in the scene.
 */
#include "game/composition/main_menu_mono_installer.h"

#include "engine/di/container.h"
#include "game/composition/main_menu_control.h"
#include "game/composition/players_manager.h"
#include "game/puppet/player_control.h"
#include "game/ui/achivment_pop_up.h"

namespace game {

void MainMenuMonoInstaller::installBindings(engine::Container& c) {
  PlayerControl::Factory::Bind(c, 1, false);
  c.bind<PlayersManager>().fromNewComponentOnNewObject();
  c.bind<MainMenuControl>().fromComponentInHierarchy();
  c.bind<AchivmentPopUp>().fromComponentInHierarchy();
}

}  // namespace game
