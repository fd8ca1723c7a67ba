/*
 * Registers the one dependency of the component, the game data control, for injection.
 */
#include "game/ui/achievement_control.h"

#include "game/data/i_game_data_control.h"

namespace game {

void AchievementControl::describe(engine::TypeBuilder<AchievementControl>& t) {
  t.inject("_gameDataControl", &AchievementControl::_gameDataControl);
}

}  // namespace game
