/*
 * Waits for a car to hit the puppet, then finishes after a delay. OnContact knocks the puppet out
 * and starts the clock, which Tick advances until it moves the body and returns Done.
 */
#include "game/levels/actor_car_event.h"

#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "engine/physics/collision.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorCarEvent::describe(engine::TypeBuilder<ActorCarEvent>& t) {
  Exposed::Field(t, "inObject", &ActorCarEvent::inObject);
  Exposed::Field(t, "inObject1", &ActorCarEvent::inObject1);
}

void ActorCarEvent::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
  ports.input("inObject1", inObject1);
}

TransitionPtr ActorCarEvent::OnStart() {
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnCollisionEnterEvent, this, &ActorCarEvent::OnContact);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void ActorCarEvent::OnContact(const engine::Collision& contact) {
  const engine::SceneObject* other = contact.object.get();
  if (!other || other->tag() != "Car") return;
  Puppet().KnockOut(kKnockOutSeconds);
  // Only the first hit zeroes the clock: with hits at 0 and 1.5 seconds the second knocks out
  // again, yet the step still ends just after 2.
  if (!_hit) t = 0;
  _hit = true;
}

TransitionPtr ActorCarEvent::Tick() {
  if (!_hit) return nullptr;
  const engine::World* world = engine::World::current();
  t += world ? world->time().deltaTime() : 0.0f;
  if (t <= kFinishAfter) return nullptr;
  IPlayerControl& puppet = Puppet();
  // The finish comes before the 3 second knock-out has run its length, and the ragdoll is switched
  // off before the body is placed.
  puppet.SetRagdollActive(false);
  if (inObject) puppet.SetBodyCenter(inObject->transform().position());
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "Pass");
}

}  // namespace game
