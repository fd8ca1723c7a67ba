/*
 * Tests the Space key before the base Tick, so on the frame of the press the change to KillEnemys
 * is returned and the children are not ticked.
 */
#include "game/combat/survive_behaviours.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/combat/kill_enemys.h"

namespace game {

void SurviveBehaviours::describe(engine::TypeBuilder<SurviveBehaviours>& t) { Exposed::Field(t, "inObject", &SurviveBehaviours::inObject); }

TransitionPtr SurviveBehaviours::Tick() {
  if (engine::inputOf(*engine::World::current()).getKeyDown("Space")) return ChangeTo::Make<KillEnemys>("Space down");
  return ActorAction::Tick();
}

}  // namespace game
