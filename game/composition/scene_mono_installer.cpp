/*
 * Binds what a level scene needs to create characters and actors, reading the current level's id
 * from the injected game data service.
 */
#include "game/composition/scene_mono_installer.h"

#include "engine/di/container.h"
#include "game/actions/actor_factory.h"
#include "game/composition/player_actor_mono_installer.h"
#include "game/data/i_game_data_control.h"
#include "game/data/level_asset.h"
#include "game/puppet/player_control.h"

namespace game {

void SceneMonoInstaller::describe(engine::TypeBuilder<SceneMonoInstaller>& t) {
  t.inject("_gameDataControl", &SceneMonoInstaller::_gameDataControl);
}

void SceneMonoInstaller::installBindings(engine::Container& c) {
  PlayerControl::Factory::Bind(c, 0, true);
  // The id is read once, here, and the lambda keeps its own copy, so _gameDataControl must be
  // injected before this runs.
  const std::string levelId = _gameDataControl->GetCurrentLevelAsset()->Id();
  ActorFactory::Bind(c, [levelId](engine::Container& actor) { PlayerActorMonoInstaller(levelId).InstallBindings(actor); }, 0);
}

}  // namespace game
