/*
 * Turns a hub item event into a state change for one arm. The start subscribes, the handler only
 * raises the subclass's flag, and a later tick returns the change, so no transition is made from
 * inside the event.
 */
#include "game/puppet/behaviours/actor_upper_body_item_state.h"

#include "engine/graph/graph_port.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorUpperBodyItemState::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

void ActorUpperBodyItemState::OnItem(UpperBodySide side, ICarriable*, CarryMotionType) {
  if (side == _upperBodySide) Flag() = true;
}

TransitionPtr ActorUpperBodyItemState::OnStart() {
  // Cleared before subscribing, so a flag left from an earlier run cannot change state on the
  // first tick.
  Flag() = false;
  IPlayerControl& hub = PuppetHub(*this);
  (hub.*Watched()).subscribe(this, &ActorUpperBodyItemState::OnItem);
  subscribed_ = &hub;
  return ActorAction::OnStart();
}

TransitionPtr ActorUpperBodyItemState::Tick() {
  if (Flag()) return Changed();
  return ActorAction::Tick();
}

TransitionPtr ActorUpperBodyItemState::OnEnd() {
  // Uses the hub kept at the start; after a first end it is null, so a repeated end unsubscribes
  // nothing.
  if (subscribed_) (subscribed_->*Watched()).unsubscribe(this, &ActorUpperBodyItemState::OnItem);
  subscribed_ = nullptr;
  return ActorAction::OnEnd();
}

}  // namespace game
