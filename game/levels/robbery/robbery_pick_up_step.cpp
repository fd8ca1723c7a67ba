/*
 * Turns an item's load-up event into a finished quest step: the handler sets `completed`, and the
 * next Tick answers with Done.
 */
#include "game/levels/robbery/robbery_pick_up_step.h"

#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/objects/carriable.h"

namespace game {

void RobberyPickUpStep::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  // Item() hands out a const reference, but the port needs the field itself to write its input to.
  ports.input(_itemField, const_cast<engine::Ref<engine::SceneObject>&>(Item()));
}

void RobberyPickUpStep::CheckReferences() const { RequireComponent<Carriable>(Item(), _itemField); }

TransitionPtr RobberyPickUpStep::OnStart() {
  completed = false;
  Carriable& item = RequireComponent<Carriable>(Item(), _itemField);
  if (!_listenFirst) item.SetCanBeCarried(true);
  // Subscribed once, because the handler outlives a restart; `completed` is cleared each time.
  if (!_hooked) {
    Listen(&item, item.OnLoadUp, this, &RobberyPickUpStep::OnLoadUp);
    _hooked = true;
  }
  if (_listenFirst) item.SetCanBeCarried(true);
  return ActorAction::OnStart();
}

TransitionPtr RobberyPickUpStep::Tick() {
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "picked up");
  return ActorAction::Tick();
}

}  // namespace game
