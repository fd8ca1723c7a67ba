#pragma once
// The first level's marker: an empty per-frame step and the players registry.
#include "engine/core/component.h"

namespace game {

}  // namespace game
#include "game/composition/players_manager.h"
namespace game {

class GameModeLevel1 : public engine::Component {
 public:
  PlayersManager* _playersManager = nullptr;
  void update() override {}
  static void describe(engine::TypeBuilder<GameModeLevel1>& t) {
    t.inject("_playersManager", &GameModeLevel1::_playersManager, true);
  }
};

}  // namespace game
