/*
 * Fills a scene's container with bindings that differ by scene kind. The menu creates its players
 * registry, the combat scene looks its services up among objects already placed there, and a level
 * binds factories.
 */
#include "game/composition/scene_mono_installers.h"

#include "engine/di/container.h"
#include "game/actions/actor_factory.h"
#include "game/camera/camera_controller.h"
#include "game/input/drag_control.h"
#include "game/input/input_manager.h"
#include "game/composition/main_menu_control.h"
#include "game/composition/player_actor_mono_installer.h"
#include "game/composition/players_manager.h"
#include "game/data/i_game_data_control.h"
#include "game/data/level_asset.h"
#include "game/puppet/player_control.h"

namespace game {

void MainMenuMonoInstaller::installBindings(engine::Container& c) {
  PlayerControl::Factory::Bind(c, 1, false);
  // Made on a fresh object, so the menu scene needs no PlayersManager placed in it, unlike the
  // combat scene below.
  c.bind<PlayersManager>().fromNewComponentOnNewObject();
  c.bind<MainMenuControl>().fromComponentInHierarchy();
}

void CombatMonoInstaller::installBindings(engine::Container& c) {
  c.bind<PlayersManager>().fromComponentInHierarchy();
  c.bind<CameraController>().fromComponentInHierarchy();
  c.bind<InputManager>().fromComponentInHierarchy();
  c.bind<DragControl>().fromComponentInHierarchy();
}

void SceneMonoInstaller::describe(engine::TypeBuilder<SceneMonoInstaller>& t) {
  t.inject("_gameDataControl", &SceneMonoInstaller::_gameDataControl);
}

void SceneMonoInstaller::installBindings(engine::Container& c) {
  PlayerControl::Factory::Bind(c, 0, true);
  // Copied into the lambda below, so actors created later use the level that was current at
  // install time.
  const std::string levelId = _gameDataControl->GetCurrentLevelAsset()->Id();
  ActorFactory::Bind(c, [levelId](engine::Container& actor) { PlayerActorMonoInstaller(levelId).InstallBindings(actor); }, 0);
}

}  // namespace game
