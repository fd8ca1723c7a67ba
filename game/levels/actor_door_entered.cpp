/*
 * The box's Done event only sets a flag, and the following tick turns that flag into the finishing
 * transition. The subscription is made in OnStart and dropped in OnEnd, so each start subscribes
 * again.
 */
#include "game/levels/actor_door_entered.h"

#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/objects/box_script.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorDoorEntered::describe(engine::TypeBuilder<ActorDoorEntered>& t) {
  Exposed::Field(t, "_box", &ActorDoorEntered::_box);
}

void ActorDoorEntered::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("_box", _box);
}

void ActorDoorEntered::CheckReferences() const { RequireComponent<BoxScript>(_box, "_box"); }

TransitionPtr ActorDoorEntered::OnStart() {
  completed = false;
  auto& box = RequireComponent<BoxScript>(_box, "_box");
  Listen(&box, box.Done, this, &ActorDoorEntered::OnBoxDone);
  _hooked = true;
  return ActorAction::OnStart();
}

TransitionPtr ActorDoorEntered::Tick() {
  if (!completed) return ActorAction::Tick();
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "Because");
}

TransitionPtr ActorDoorEntered::OnEnd() {
  // _hooked limits the unsubscribe to a start that got as far as subscribing. A box or script that
  // is gone by now is skipped, so the hands are still switched off below.
  if (_hooked)
    if (BoxScript* box = _box ? _box->getComponent<BoxScript>() : nullptr) box->Done.unsubscribe(this, &ActorDoorEntered::OnBoxDone);
  _hooked = false;
  Puppet().SetAttachEnabled(false);
  return ActorAction::OnEnd();
}

}  // namespace game
