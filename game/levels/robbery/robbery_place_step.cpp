#include "game/levels/robbery/robbery_place_step.h"

#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/levels/robbery/tnt_spot.h"

namespace game {

void RobberyPlaceStep::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("TNTSpot1", TNTSpot1);
  ports.input("TNTSpot2", TNTSpot2);
}

void RobberyPlaceStep::CheckReferences() const {
  RequireComponent<TNTSpot>(TNTSpot1, "TNTSpot1");
  RequireComponent<TNTSpot>(TNTSpot2, "TNTSpot2");
}

TransitionPtr RobberyPlaceStep::OnStart() {
  completed = false;
  TNTSpot& first = RequireComponent<TNTSpot>(TNTSpot1, "TNTSpot1");
  TNTSpot& second = RequireComponent<TNTSpot>(TNTSpot2, "TNTSpot2");
  if (!_hooked) {
    Listen(&first, first.OnTNTPlaced, this, &RobberyPlaceStep::OnPlaced);
    Listen(&second, second.OnTNTPlaced, this, &RobberyPlaceStep::OnPlaced);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

TransitionPtr RobberyPlaceStep::Tick() {
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "placed");
  return ActorAction::Tick();
}

}  // namespace game
