/*
 * Waits for a charge on either of two spots, with one handler for both. TNTSpot raises its event
 * from its trigger callback, the handler only sets `completed`, and Tick turns that into Done.
 */
#include "game/levels/robbery/robbery_place_step.h"

#include <utility>

#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "game/actions/done.h"
#include "game/levels/robbery/tnt_spot.h"

namespace game {

void RobberyPlaceStep::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("TNTSpot1", TNTSpot1);
  ports.input("TNTSpot2", TNTSpot2);
}

void RobberyPlaceStep::CheckReferences() const {
  // A spot takes its charge through its trigger volume.
  for (const auto& [spot, field] : {std::pair{&TNTSpot1, "TNTSpot1"}, std::pair{&TNTSpot2, "TNTSpot2"}}) {
    // Comes first because the lines below dereference the spot, which must therefore exist.
    RequireComponent<TNTSpot>(*spot, field);
    const engine::Collider* trigger = (*spot)->getComponent<engine::Collider>();
    if (!trigger || !trigger->isTrigger()) Fail(field, "the object '" + (*spot)->name() + "' has no trigger collider");
  }
}

TransitionPtr RobberyPlaceStep::OnStart() {
  completed = false;
  TNTSpot& first = RequireComponent<TNTSpot>(TNTSpot1, "TNTSpot1");
  TNTSpot& second = RequireComponent<TNTSpot>(TNTSpot2, "TNTSpot2");
  // The subscriptions outlast a restart, so they are made once; a second pair would call the
  // handler twice for each charge.
  if (!_hooked) {
    Listen(&first, first.OnTNTPlaced, this, &RobberyPlaceStep::OnPlaced);
    Listen(&second, second.OnTNTPlaced, this, &RobberyPlaceStep::OnPlaced);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

TransitionPtr RobberyPlaceStep::Tick() {
  // Finishing waits for the tick, so the step does not end from inside the spot's event.
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "placed");
  return ActorAction::Tick();
}

}  // namespace game
