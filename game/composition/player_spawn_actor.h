#pragma once
// Before its first frame, creates the main character from `_characterContainer`,
// moves the character root to the spawner's position with the spawner's local
// rotation as its world rotation, and switches its bump object on.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/composition/players_manager.h"
#include "game/puppet/character_container.h"
#include "game/puppet/player_control.h"

namespace game {


class PlayerSpawnActor : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<PlayerSpawnActor>& t) {
    t.field("_characterContainer", &PlayerSpawnActor::_characterContainer);
    t.inject("_playerFactory", &PlayerSpawnActor::_playerFactory);
    t.inject("_playersManager", &PlayerSpawnActor::_playersManager);
  }

  void onStart() override;

  engine::Ref<CharacterContainer> _characterContainer;
  PlayerControl::Factory* _playerFactory = nullptr;
  PlayersManager* _playersManager = nullptr;
};

// Puts a new character where its spawner stands: the spawner's position, and the
// spawner's local rotation as the character's world rotation.
void PlaceAtSpawner(PlayerControl& character, const engine::Transform& spawner);

}  // namespace game
