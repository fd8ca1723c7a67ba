#include "game/levels/small/small_types.h"

#include "engine/core/type_registry.h"
#include "game/levels/small/actor_fish_fight.h"
#include "game/levels/small/actor_fish_hit.h"
#include "game/levels/small/fish_event.h"

namespace game {

void registerSmallLevelTypes() {
  auto& r = engine::TypeRegistry::global();
  r.add<ActorFishHit, ActorAction>("ActorFishHit");
  r.add<ActorFishFight, ActorAction>("ActorFishFight");
  r.add<FishEvent, engine::Component>("FishEvent");
}

}  // namespace game
