/*
 * Polls the lever's `unlocked` flag on each tick instead of listening to its events, since
 * unlocking raises none.
 */
#include "game/levels/falling/actor_get_invisible_lever.h"

#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/levels/falling/leveler.h"

namespace game {

void ActorGetInvisibleLever::describe(engine::TypeBuilder<ActorGetInvisibleLever>& t) {
  Exposed::Field(t, "inObject", &ActorGetInvisibleLever::inObject);
  Exposed::Field(t, "leveler", &ActorGetInvisibleLever::leveler);
  DescribeQuest(t);
}

void ActorGetInvisibleLever::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
  ports.input("leveler", leveler);
}

void ActorGetInvisibleLever::CheckReferences() const { RequireComponent<Leveler>(leveler, "leveler"); }

TransitionPtr ActorGetInvisibleLever::OnStart() {
  // Looked up once per start and kept for the ticks; without a Leveler the pointer is null and the
  // step keeps running.
  _leveler = leveler ? leveler->getComponent<Leveler>() : nullptr;
  completed = false;
  return ActorAction::OnStart();
}

TransitionPtr ActorGetInvisibleLever::Tick() {
  // A lever unlocked before this step began counts too: the step then finishes on its first tick,
  // without a new tap.
  if (_leveler && _leveler->unlocked) completed = true;
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Done");
  return nullptr;
}

}  // namespace game
