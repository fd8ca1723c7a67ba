/*
 * Adds the tile bots' intention classes to the global type registry, each under its own class name
 * and with ActorAction as its base.
 */
#include "game/combat/tile_intention_types.h"

#include "game/actions/action_types.h"
#include "game/combat/atack_enemy.h"
#include "game/combat/chase_enemy.h"
#include "game/combat/die_intention.h"
#include "game/combat/hold_action.h"
#include "game/combat/kill_enemys.h"
#include "game/combat/move_to_save_position.h"
#include "game/combat/survive_behaviours.h"
#include "game/combat/win_intention.h"

namespace game {

void registerTileIntentionTypes() {
  // The general action types go in first, because the adds below build on ActorAction. A new
  // intention needs its own line here.
  registerActionTypes();
  auto& r = engine::TypeRegistry::global();
  r.add<WinIntention, ActorAction>("WinIntention");
  r.add<DieIntention, ActorAction>("DieIntention");
  r.add<HoldAction, ActorAction>("HoldAction");
  r.add<MoveToSavePosition, ActorAction>("MoveToSavePosition");
  r.add<KillEnemys, ActorAction>("KillEnemys");
  r.add<SurviveBehaviours, ActorAction>("SurviveBehaviours");
  r.add<ChaseEnemy, ActorAction>("ChaseEnemy");
  r.add<AtackEnemy, ActorAction>("AtackEnemy");
}

}  // namespace game
