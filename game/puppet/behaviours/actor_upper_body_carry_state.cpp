#include "game/puppet/behaviours/actor_upper_body_carry_state.h"

#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"
#include "game/puppet/behaviours/actor_upper_body_interaction_state.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void ActorUpperBodyCarryState::describe(engine::TypeBuilder<ActorUpperBodyCarryState>& t) {
  Exposed::Field(t, "_upperBodySide", &ActorUpperBodyCarryState::_upperBodySide);
  Exposed::Field(t, "inObject", &ActorUpperBodyCarryState::inObject);
}

void ActorUpperBodyCarryState::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

void ActorUpperBodyCarryState::OnItemDrop(UpperBodySide side, ICarriable*, CarryMotionType) {
  if (side == _upperBodySide) itemDroped = true;
}

TransitionPtr ActorUpperBodyCarryState::OnStart() {
  itemDroped = false;
  IPlayerControl& hub = PuppetHub(*this);
  hub.PlayerOnItemDropEvent.subscribe(this, &ActorUpperBodyCarryState::OnItemDrop);
  subscribed_ = &hub;
  return ActorAction::OnStart();
}

TransitionPtr ActorUpperBodyCarryState::Tick() {
  if (itemDroped) return ChangeTo::Make<ActorUpperBodyInteractionState>("Drop item");
  return ActorAction::Tick();
}

TransitionPtr ActorUpperBodyCarryState::OnEnd() {
  if (subscribed_) subscribed_->PlayerOnItemDropEvent.unsubscribe(this, &ActorUpperBodyCarryState::OnItemDrop);
  subscribed_ = nullptr;
  return ActorAction::OnEnd();
}

TransitionPtr ActorUpperBodyCarryState::OnSuspend() { return OnEnd(); }
TransitionPtr ActorUpperBodyCarryState::OnResume() { return OnEnd(); }

}  // namespace game
