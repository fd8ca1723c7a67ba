/*
 * Adds the falling steps, the lever and the knot to the global type registry under their names,
 * each with the base it is used through.
 */
#include "game/levels/falling/falling_types.h"

#include "engine/core/type_registry.h"
#include "game/levels/falling/actor_fall_back_again.h"
#include "game/levels/falling/actor_find_lever.h"
#include "game/levels/falling/actor_get_invisible_lever.h"
#include "game/levels/falling/actor_mad_falling.h"
#include "game/levels/falling/leveler.h"
#include "game/levels/falling/rope_knot.h"

namespace game {

// Has to run before anything looks one of these names up in the registry.
void registerFallingTypes() {
  auto& r = engine::TypeRegistry::global();
  r.add<ActorFindLever, ActorAction>("ActorFindLever");
  r.add<ActorFallBackAgain, ActorAction>("ActorFallBackAgain");
  r.add<ActorMadFalling, ActorAction>("ActorMadFalling");
  r.add<ActorGetInvisibleLever, ActorAction>("ActorGetInvisibleLever");
  // A plain struct held by value in the lever's `_availablePositions`, so it has no base to name.
  r.add<LevelerAvailablePosition>("LevelerAvailablePosition");
  r.add<Leveler, engine::Component>("Leveler");
  r.add<RopeKnot, engine::Component>("RopeKnot");
}

}  // namespace game
