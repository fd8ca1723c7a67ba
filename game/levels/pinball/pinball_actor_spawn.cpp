/*
 * Makes the puppet limp, switches off dragging and waits for the contact that ends the step.
 * OnContact only raises `completed`; the Tick inherited from PinballStep turns it into the Done
 * transition.
 */
#include "game/levels/pinball/pinball_actor_spawn.h"

#include "engine/physics/collision.h"
#include "game/actions/i_actor.h"
#include "game/actions/i_actor_body.h"
#include "game/input/drag_control.h"
#include "game/puppet/i_player_control.h"

namespace game {

void PinballActorSpawn::describe(engine::TypeBuilder<PinballActorSpawn>& t) {
  t.inject("_dragControl", &PinballActorSpawn::_dragControl);
  DescribeStep(t);
}

TransitionPtr PinballActorSpawn::OnStart() {
  IPlayerControl& puppet = Puppet();
  if (!_hooked) {
    Listen(&puppet, puppet.PlayerOnCollisionEnterEvent, this, &PinballActorSpawn::OnContact);
    _hooked = true;
  }
  puppet.KnockOut(-1);
  if (_dragControl) _dragControl->SetUserDragEnabled(false);
  // The actor's body may have a drag control of its own besides the injected one, so both are
  // switched off; either can be absent.
  if (IActorBody* body = _actor ? _actor->GetActorBody() : nullptr)
    if (DragControl* drag = body->GetDragControl()) drag->SetUserDragEnabled(false);
  completed = false;
  return ActorAction::OnStart();
}

void PinballActorSpawn::OnContact(const engine::Collision& collision) {
  const engine::SceneObject* other = collision.object.get();
  if (other && other->compareTag("TopPin")) completed = true;
}

}  // namespace game
