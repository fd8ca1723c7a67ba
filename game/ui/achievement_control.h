#pragma once
// The level's achievements service. It holds the game data control, through which
// achievement progress is read; nothing in a level changes an achievement's counter yet.
#include "engine/core/component.h"

namespace game {

class IGameDataControl;

class AchievementControl : public engine::Component {
 public:
  IGameDataControl* _gameDataControl = nullptr;

  static void describe(engine::TypeBuilder<AchievementControl>& t);
};

}  // namespace game
