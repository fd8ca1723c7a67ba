/*
 * Shows an object, then counts frame time in `t` until the limit is passed.
 */
#include "game/levels/noir/noir_actor_crime_ghost.h"

#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"

namespace game {

void NoirActorCrimeGhost::describe(engine::TypeBuilder<NoirActorCrimeGhost>& t) {
  Exposed::Field(t, "Ghost", &NoirActorCrimeGhost::Ghost);
  Exposed::Field(t, "completed", &NoirActorCrimeGhost::completed);
}

void NoirActorCrimeGhost::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("Ghost", Ghost);
}

TransitionPtr NoirActorCrimeGhost::OnStart() {
  if (Ghost) Ghost->setActive(true);
  return ActorAction::OnStart();
}

TransitionPtr NoirActorCrimeGhost::Tick() {
  const engine::World* world = engine::World::current();
  // Without a current world no time is added, so the step waits.
  t += world ? world->time().deltaTime() : 0.0f;
  // Since `t` is not reset on start, a step restarted after finishing is done again on its first
  // tick.
  if (t > kSeconds) {
    completed = true;
    return std::make_shared<Done>(TypeKey::OfInstance(*this), "Test");
  }
  return nullptr;
}

}  // namespace game
