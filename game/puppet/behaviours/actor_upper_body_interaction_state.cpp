#include "game/puppet/behaviours/actor_upper_body_interaction_state.h"

#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"
#include "game/puppet/behaviours/actor_upper_body_carry_state.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void ActorUpperBodyInteractionState::describe(engine::TypeBuilder<ActorUpperBodyInteractionState>& t) {
  Exposed::Field(t, "_upperBodySide", &ActorUpperBodyInteractionState::_upperBodySide);
  Exposed::Field(t, "inObject", &ActorUpperBodyInteractionState::inObject);
}

void ActorUpperBodyInteractionState::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

void ActorUpperBodyInteractionState::OnItemLoadup(UpperBodySide side, ICarriable*, CarryMotionType) {
  if (side == _upperBodySide) itemLoaded = true;
}

TransitionPtr ActorUpperBodyInteractionState::OnStart() {
  itemLoaded = false;
  IPlayerControl& hub = PuppetHub(*this);
  hub.PlayerOnItemLoadupEvent.subscribe(this, &ActorUpperBodyInteractionState::OnItemLoadup);
  subscribed_ = &hub;
  return ActorAction::OnStart();
}

TransitionPtr ActorUpperBodyInteractionState::Tick() {
  if (itemLoaded) return ChangeTo::Make<ActorUpperBodyCarryState>("Carry item");
  return ActorAction::Tick();
}

TransitionPtr ActorUpperBodyInteractionState::OnEnd() {
  if (subscribed_) subscribed_->PlayerOnItemLoadupEvent.unsubscribe(this, &ActorUpperBodyInteractionState::OnItemLoadup);
  subscribed_ = nullptr;
  return ActorAction::OnEnd();
}

TransitionPtr ActorUpperBodyInteractionState::OnSuspend() { return OnEnd(); }
TransitionPtr ActorUpperBodyInteractionState::OnResume() { return OnEnd(); }

}  // namespace game
