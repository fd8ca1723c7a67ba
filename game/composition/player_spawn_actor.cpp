/*
 * Spawns the main character through the injected factory, then places it before its bump object is
 * enabled.
 */
#include "game/composition/player_spawn_actor.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace game {

void PlaceAtSpawner(PlayerControl& character, const engine::Transform& spawner) {
  character.transform().setPosition(spawner.position());
  character.transform().setRotation(spawner.localRotation());
}

void PlayerSpawnActor::onStart() {
  CharacterContainer* container = _characterContainer.get();
  if (!container) {
    engine::Log::error("PlayerSpawnActor on {0}: no character container", object().name());
    // Without a character container there is nothing to create from, so the spawner logs and
    // leaves the scene as it is.
    return;
  }
  PlayerControl& character = _playerFactory->Create(container, PlayerType::MainPlayer);
  PlaceAtSpawner(character, transform());
  character.EnableBumpObject(true);
}

}  // namespace game
