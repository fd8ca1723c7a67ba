/*
 * Polls the puppet's falling time on each tick and, once it passes the limit on an unfinished
 * level, hands the flow a restart request together with the level timer.
 */
#include "game/levels/tiles/actor_tiles_reset.h"

#include "game/actions/exposed.h"
#include "game/actions/i_actor_locomotion.h"
#include "game/composition/i_flow_control.h"
#include "game/composition/i_time_control.h"
#include "game/composition/level_timer.h"
#include "game/data/i_game_data_control.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void ActorTilesReset::describe(engine::TypeBuilder<ActorTilesReset>& t) {
  Exposed::Field(t, "inObject", &ActorTilesReset::inObject);
  t.inject("_flowControl", &ActorTilesReset::_flowControl);
  t.inject("_timeControl", &ActorTilesReset::_timeControl);
  t.inject("_gameDataControl", &ActorTilesReset::_gameDataControl);
}

// The limit is strict, so exactly 3 s of falling is not enough, and a stage progress of 100 blocks
// the request.
TransitionPtr ActorTilesReset::Tick() {
  // The flow ignores the request while a restart it started still runs.
  if (PuppetLocomotion(*this).OnFallingTime() > kFallingSeconds && _gameDataControl->GetCurrentLevelStageProgress() != 100) {
    // The timer may be null; a default LevelTimer then takes its place so that the restart is
    // still requested.
    const std::shared_ptr<LevelTimer> timeFromStart = _timeControl->GetTimeFromStart();
    _flowControl->RunRestartGame(timeFromStart ? *timeFromStart : LevelTimer{});
  }
  return ActorAction::Tick();
}

}  // namespace game
