#include "game/levels/level_types.h"

#include "game/actions/action_types.h"
#include "game/levels/actor_fall.h"
#include "game/levels/actor_finished_first_level.h"
#include "game/levels/actor_wait_for_seconds.h"
#include "game/levels/lightway/revive_contoller.h"
#include "game/levels/noir/shine_material_control.h"
#include "game/levels/actor_run_while_holding.h"
#include "game/levels/tiles/tiles_types.h"

namespace game {

void registerLevelTypes() {
  registerActionTypes();
  auto& r = engine::TypeRegistry::global();
  r.add<ActorFall, ActorAction>("ActorFall");
  r.add<ActorRunWhileHolding, ActorAction>("ActorRunWhileHolding");
  r.add<ActorWaitForSeconds, ActorAction>("ActorWaitForSeconds");
  r.add<ActorFinishedFirstLevel, ActorAction>("ActorFinishedFirstLevel");
  r.add<ReviveContoller, engine::Component>("ReviveContoller");
  r.add<ShineMaterialControl, engine::Component>("ShineMaterialControl");
  registerTilesTypes();
}

}  // namespace game
