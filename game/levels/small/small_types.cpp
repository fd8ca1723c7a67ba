/*
 * Adds this level group's classes to the global type registry, each paired with the base it is
 * registered under.
 */
#include "game/levels/small/small_types.h"

#include "engine/core/type_registry.h"
#include "game/levels/small/actor_find_hat.h"
#include "game/levels/small/actor_fish_fight.h"
#include "game/levels/small/actor_fish_hit.h"
#include "game/levels/small/actor_helping_hand.h"
#include "game/levels/small/actor_thriller.h"
#include "game/levels/small/actor_zombie_buried.h"
#include "game/levels/small/actor_zombie_dance.h"
#include "game/levels/small/actor_zombie_stand.h"
#include "game/levels/small/fish_event.h"

namespace game {

void registerSmallLevelTypes() {
  auto& r = engine::TypeRegistry::global();
  // The string is the name data refers to, as in {"type": "FishEvent"}, so changing one breaks
  // data that still uses the old name.
  r.add<ActorFishHit, ActorAction>("ActorFishHit");
  r.add<ActorFishFight, ActorAction>("ActorFishFight");
  // The one entry based on engine::Component: it sits on a scene object, while the others are
  // steps.
  r.add<FishEvent, engine::Component>("FishEvent");
  r.add<ActorFindHat, ActorAction>("ActorFindHat");
  r.add<ActorZombieBuried, ActorAction>("ActorZombieBuried");
  r.add<ActorZombieStand, ActorAction>("ActorZombieStand");
  r.add<ActorThriller, ActorAction>("ActorThriller");
  r.add<ActorZombieDance, ActorAction>("ActorZombieDance");
  r.add<ActorHelpingHand, ActorAction>("ActorHelpingHand");
}

}  // namespace game
