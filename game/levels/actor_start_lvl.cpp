#include "game/levels/actor_start_lvl.h"

#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"

namespace game {

void ActorStartLvl::describe(engine::TypeBuilder<ActorStartLvl>& t) { Exposed::Field(t, "inObject", &ActorStartLvl::inObject); }

void ActorStartLvl::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr ActorStartLvl::Tick() {
  // Done on the tick after the one on which the timer passed 2 s.
  if (_passed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Done");
  const engine::World* world = engine::World::current();
  t += world ? world->time().deltaTime() : 0.0f;
  if (t > kSeconds) _passed = true;
  return nullptr;
}

}  // namespace game
