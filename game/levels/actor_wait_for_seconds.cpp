/*
 * Adds up frame times from zero and finishes on the first tick whose sum exceeds `seconds`.
 */
#include "game/levels/actor_wait_for_seconds.h"

#include "engine/core/world.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"

namespace game {

void ActorWaitForSeconds::describe(engine::TypeBuilder<ActorWaitForSeconds>& t) {
  Exposed::Field(t, "seconds", &ActorWaitForSeconds::seconds);
}

TransitionPtr ActorWaitForSeconds::OnStart() {
  t = 0;
  return ActorAction::OnStart();
}

TransitionPtr ActorWaitForSeconds::Tick() {
  const engine::World* world = engine::World::current();
  t += world ? world->time().deltaTime() : 0.0f;
  // With `seconds` at 1 and frames of 0.25 s, the fourth tick reaches exactly 1 and goes on; the
  // fifth finishes.
  if (t > seconds) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Test");
  return nullptr;
}

}  // namespace game
