/*
 * One timer serves two phases: the wait for the drop, then the wait for standing up. Steering
 * input zeroes it in either phase, and completed tells which phase is running. Collision events
 * knock the puppet out separately from the timer.
 */
#include "game/levels/actor_stay.h"

#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "engine/physics/collision.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/input/input_manager.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorStay::describe(engine::TypeBuilder<ActorStay>& t) {
  Exposed::Field(t, "AnvilInput", &ActorStay::AnvilInput);
  Exposed::Field(t, "inObject1", &ActorStay::inObject1);
  t.inject("_inputManager", &ActorStay::_inputManager);
}

void ActorStay::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("AnvilInput", AnvilInput);
  ports.input("inObject1", inObject1);
}

TransitionPtr ActorStay::OnStart() {
  completed = false;
  TransitionPtr started = ActorAction::OnStart();
  if (!_hooked) {
    Listen(_inputManager, _inputManager->EmitVector, this, &ActorStay::OnSteer);
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnCollisionEnterEvent, this, &ActorStay::OnContact);
    _hooked = true;
  }
  return started;
}

// The knock-out counts from the hit but the recovery from the drop. With a hit 0.5 s after the
// drop it would last until 3.4 s, yet Tick calls GetUp just after 3 s.
void ActorStay::OnContact(const engine::Collision& contact) {
  if (!AnvilInput || contact.object.get() != AnvilInput.get()) return;
  IPlayerControl& puppet = Puppet();
  puppet.SetRagdollActive(true);
  puppet.SetRagdollAnimatorEnabled(false);
  puppet.KnockOut(kKnockOut);
}

TransitionPtr ActorStay::Tick() {
  const engine::World* world = engine::World::current();
  t += world ? world->time().deltaTime() : 0.0f;
  IPlayerControl& puppet = Puppet();
  if (t > kStillSeconds && !completed) {
    Require(AnvilInput, "AnvilInput");
    AnvilInput->setActive(true);
    AnvilInput->transform().setPosition(puppet.GetBodyCenter() + engine::Vector3::up() * 3.0f);
    completed = true;
    // Cleared at each drop so that the second phase can run once for it.
    _teleported = false;
    // Without this the 5 s already counted would pass the 3 s test on the very next tick.
    t = 0;
  } else if (t > kAfterDrop && completed && !_teleported) {
    puppet.GetUp();
    if (inObject1) puppet.SetBodyCenter(inObject1->transform().position());
    // Keeps later ticks from moving the puppet and finishing again.
    _teleported = true;
    if (AnvilInput) AnvilInput->setActive(false);
    return std::make_shared<Done>(TypeKey::OfInstance(*this), "Done");
  }
  return nullptr;
}

}  // namespace game
