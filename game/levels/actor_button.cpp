/*
 * Runs the step through flags: the puppet's collision and trigger events set them, and Tick acts
 * on them. A car hit starts a timed return to inObject2, and the finish trigger ends the step.
 */
#include "game/levels/actor_button.h"

#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorButton::describe(engine::TypeBuilder<ActorButton>& t) {
  Exposed::Field(t, "inObject", &ActorButton::inObject);
  Exposed::Field(t, "inObject1", &ActorButton::inObject1);
  Exposed::Field(t, "inObject2", &ActorButton::inObject2);
}

void ActorButton::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
  ports.input("inObject1", inObject1);
  ports.input("inObject2", inObject2);
}

TransitionPtr ActorButton::OnStart() {
  completed = false;
  IPlayerControl& puppet = Puppet();
  // The handlers are hooked on the first start only, since a second subscription would run them
  // twice per contact.
  if (!_hooked) {
    Listen(&puppet, puppet.PlayerOnCollisionEnterEvent, this, &ActorButton::OnContact);
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorButton::OnTrigger);
    _hooked = true;
  }
  puppet.SetRagdollActive(true);
  puppet.GetUp();
  if (inObject1) inObject1->setActive(true);
  return ActorAction::OnStart();
}

void ActorButton::OnContact(const engine::Collision& contact) {
  const engine::SceneObject* other = contact.object.get();
  if (!other) return;
  if (other->tag() == "Button" && inObject) inObject->setActive(false);
  // Only a flag is set, so another hit during the wait does not restart the timer.
  if (other->tag() == "Car") _isNeedReturn = true;
}

void ActorButton::OnTrigger(engine::Collider& trigger) {
  if (trigger.object().tag() == "Finish") completed = true;
}

TransitionPtr ActorButton::Tick() {
  if (_isNeedReturn) {
    const engine::World* world = engine::World::current();
    // Without a current world no time passes and the return keeps waiting.
    t += world ? world->time().deltaTime() : 0.0f;
    if (t > kReturnAfter) {
      IPlayerControl& puppet = Puppet();
      // The ragdoll is off while the body centre moves and comes back on only after GetUp. Without
      // inObject2 the puppet stands up where it is.
      puppet.SetRagdollActive(false);
      if (inObject2) puppet.SetBodyCenter(inObject2->transform().position());
      // The timer is cleared so that the next hit waits the full 3 seconds again.
      t = 0;
      _isNeedReturn = false;
      puppet.GetUp();
      puppet.SetRagdollActive(true);
    }
  }
  // Checked after the return, so a finish reached during the wait ends the step at once.
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Done");
  return nullptr;
}

}  // namespace game
