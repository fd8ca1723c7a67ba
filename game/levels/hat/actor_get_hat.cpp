/*
 * Waits for the puppet to touch a trigger tagged "Hat", puts it on the puppet's head and plays a
 * dance for a set time. OnTrigger does the switch to dancing and sets `completed`; Tick then keeps
 * the dance going and counts the time; OnEnd gives the body back to the ragdoll.
 */
#include "game/levels/hat/actor_get_hat.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/input/input_manager.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorGetHat::describe(engine::TypeBuilder<ActorGetHat>& t) {
  t.inject("_inputManager", &ActorGetHat::_inputManager);
  Exposed::Field(t, "inObject", &ActorGetHat::inObject);
  DescribeQuest(t);
}

void ActorGetHat::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr ActorGetHat::OnStart() {
  completed = false;
  t = 0;
  // The handler is added once, however often the step starts; `completed` and the timer are reset
  // each time.
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorGetHat::OnTrigger);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void ActorGetHat::OnTrigger(engine::Collider& trigger) {
  // One hat is enough: a second one met while dancing stays where it is.
  if (completed || trigger.object().tag() != "Hat") return;
  IPlayerControl& puppet = Puppet();
  // Without a "HeadSocket" the hat stays where it is, but the dance and the end of the step follow
  // all the same.
  if (engine::Transform* head = puppet.GetSocket("HeadSocket")) {
    trigger.transform().setParent(head, false);
    trigger.transform().setLocalPosition(engine::Vector3::zero());
    trigger.transform().setLocalRotation(engine::Quaternion::identity());
  }
  puppet.PlayState(DanceState);
  // The animator takes over the body from the ragdoll for the dance; OnEnd sets both switches the
  // other way.
  puppet.SetRagdollActive(false);
  puppet.SetRagdollAnimatorEnabled(true);
  completed = true;
  // Steering is cut off before the move vector is zeroed; otherwise the next input would overwrite
  // the zero and move the dancing puppet.
  _inputManager->EmitVector.unsubscribe(&puppet, &IPlayerControl::SetMoveVector);
  puppet.SetMoveVector(engine::Vector2::zero());
  // The worn hat moves with the head, so its trigger is turned off to stop it from being met
  // again.
  trigger.setEnabled(false);
}

TransitionPtr ActorGetHat::Tick() {
  if (!completed) return ActorAction::Tick();
  // The puppet's idle state, which starts once the steering lets go, plays its own
  // animation: the dance is put back until the step ends.
  IPlayerControl& puppet = Puppet();
  if (engine::Animator* animator = puppet.animator(); animator && animator->getCurrentStateInfo(0).name != DanceState)
    puppet.PlayState(DanceState);
  const engine::World* world = engine::World::current();
  t += world ? world->time().deltaTime() : 0.0f;
  // Reaching the limit exactly is enough here, unlike in ActorWaitForSeconds, which has to pass
  // it.
  if (t < DanceSeconds) return nullptr;
  _inputManager->blocked = false;
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "Done");
}

TransitionPtr ActorGetHat::OnEnd() {
  IPlayerControl& puppet = Puppet();
  puppet.SetRagdollActive(true);
  puppet.SetRagdollAnimatorEnabled(false);
  return ActorAction::OnEnd();
}

}  // namespace game
