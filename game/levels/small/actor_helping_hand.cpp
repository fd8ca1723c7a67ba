/*
 * Polls one object's active flag on every tick and turns its switching off into the step's end.
 */
#include "game/levels/small/actor_helping_hand.h"

#include "engine/core/log.h"
#include "engine/graph/graph_port.h"
#include "game/actions/done.h"

namespace game {

void ActorHelpingHand::describe(engine::TypeBuilder<ActorHelpingHand>& t) {
  Exposed::Field(t, "inObject", &ActorHelpingHand::inObject);
  DescribeQuest(t);
}

void ActorHelpingHand::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr ActorHelpingHand::Tick() {
  engine::Log::info("HELPINGHAND");
  if (!inObject) return ActorAction::Tick();
  if (!inObject->activeSelf()) return std::make_shared<Done>(TypeKey::OfInstance(*this), "done");
  // While the object is still on, the base Tick is not called, so the children do not run.
  return nullptr;
}

}  // namespace game
