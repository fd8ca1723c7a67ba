/*
 * Adds the phase hub and two intentions to the global type registry under their names.
 */
#include "game/combat/combat_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "game/actions/action_types.h"
#include "game/combat/achieveman_intention.h"
#include "game/combat/chill_and_observe_intention.h"
#include "game/combat/combat_controller.h"

namespace game {

void registerCombatTypes() {
  // Core and action types go first, as the adds below name engine::Component and ActorAction as
  // bases.
  engine::registerCoreTypes();
  registerActionTypes();
  auto& r = engine::TypeRegistry::global();
  r.add<CombatController, engine::Component>("CombatController");
  r.add<AchievemanIntention, ActorAction>("AchievemanIntention");
  r.add<ChillAndObserveIntention, ActorAction>("ChillAndObserveIntention");
}

}  // namespace game
