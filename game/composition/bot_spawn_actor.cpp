/*
 * Spawns one computer-controlled character when the component starts and gives it two actors,
 * which share the body but run separate graph copies. The checks come before Create, so a missing
 * container, graph or factory logs an error and leaves no half-built character.
 */
#include "game/composition/bot_spawn_actor.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/composition/player_spawn_actor.h"
#include "game/composition/runtime_references_binder.h"

namespace game {

void BotSpawnActor::onStart() {
  CharacterContainer* container = _characterContainer.get();
  if (!container) {
    engine::Log::error("BotSpawnActor on {0}: no character container", object().name());
    return;
  }
  if (!_NPCAIGraph || !_NPCAIGraphControl) {
    engine::Log::error("BotSpawnActor on {0}: both graphs must be set", object().name());
    return;
  }
  if (!_playerFactory || !_actorFactory) {
    engine::Log::error("BotSpawnActor on {0}: not injected (no character or actor factory)", object().name());
    return;
  }
  PlayerControl& character = _playerFactory->Create(container, PlayerType::NPC);
  PlaceAtSpawner(character, transform());

  graphCopy = std::make_unique<engine::Graph>(_NPCAIGraph->instantiate());
  graphControlCopy = std::make_unique<engine::Graph>(_NPCAIGraphControl->instantiate());
  // Binders are matched by graph class and run before the actors are created, so the behaviour
  // copy already holds its scene references when an actor receives it.
  for (RuntimeReferencesBinder* binder : object().getComponents<RuntimeReferencesBinder>())
    if (binder->Graph && binder->Graph->graph.graphClass() == graphCopy->graphClass()) binder->Bind(*graphCopy);

  actor = _actorFactory->create(&character, graphCopy.get());
  controlActor = _actorFactory->create(&character, graphControlCopy.get());
}

}  // namespace game
