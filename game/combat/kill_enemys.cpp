/*
 * Ticks as a plain ActorAction until Space is pressed, then changes to SurviveBehaviours.
 */
#include "game/combat/kill_enemys.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/combat/survive_behaviours.h"

namespace game {

void KillEnemys::describe(engine::TypeBuilder<KillEnemys>& t) { Exposed::Field(t, "inObject", &KillEnemys::inObject); }

TransitionPtr KillEnemys::Tick() {
  // Checked before the base Tick, so on the frame of the key press the base Tick does not run.
  if (engine::inputOf(*engine::World::current()).getKeyDown("Space")) return ChangeTo::Make<SurviveBehaviours>("Space down");
  return ActorAction::Tick();
}

}  // namespace game
