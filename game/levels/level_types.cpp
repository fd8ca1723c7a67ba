#include "game/levels/level_types.h"

#include "game/actions/action_types.h"
#include "game/levels/actor_fall.h"
#include "game/levels/actor_run_while_holding.h"
#include "game/levels/tiles/tiles_types.h"

namespace game {

void registerLevelTypes() {
  registerActionTypes();
  auto& r = engine::TypeRegistry::global();
  r.add<ActorFall, ActorAction>("ActorFall");
  r.add<ActorRunWhileHolding, ActorAction>("ActorRunWhileHolding");
  registerTilesTypes();
}

}  // namespace game
