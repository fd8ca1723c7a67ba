/*
 * Enters the runner level's steps in the global type registry, each under a string key and with
 * ActorAction as its base. It has to run before anything looks these steps up by key.
 */
#include "game/levels/runner/runner_types.h"

#include "engine/core/type_registry.h"
#include "game/actions/action_types.h"
#include "game/levels/runner/actor_serfer_die_fiew_times.h"
#include "game/levels/runner/actor_serfer_game_mode.h"
#include "game/levels/runner/actor_serfer_pick_coins.h"
#include "game/levels/runner/actor_serfer_pick_letters.h"
#include "game/levels/runner/actor_serfer_run_trough_the_train.h"
#include "game/levels/runner/subway_serfer_run_action.h"
#include "game/levels/runner/subway_serfer_switch_line_to_left.h"
#include "game/levels/runner/subway_serfer_switch_line_to_right.h"

namespace game {

void registerRunnerTypes() {
  // Called first, so that whatever it registers is in place before the types below name
  // ActorAction as their base.
  registerActionTypes();
  auto& r = engine::TypeRegistry::global();
  // The key is a string of its own, so renaming a class leaves it as it is until it is edited here
  // too.
  r.add<ActorSerferGameMode, ActorAction>("ActorSerferGameMode");
  r.add<ActorSerferPickCoins, ActorAction>("ActorSerferPickCoins");
  r.add<ActorSerferPickLetters, ActorAction>("ActorSerferPickLetters");
  r.add<ActorSerferRunTroughTheTrain, ActorAction>("ActorSerferRunTroughTheTrain");
  r.add<ActorSerferDieFiewTimes, ActorAction>("ActorSerferDieFiewTimes");
  r.add<SubwaySerferRunAction, ActorAction>("SubwaySerferRunAction");
  r.add<SubwaySerferSwitchLineToLeft, ActorAction>("SubwaySerferSwitchLineToLeft");
  r.add<SubwaySerferSwitchLineToRight, ActorAction>("SubwaySerferSwitchLineToRight");
}

}  // namespace game
