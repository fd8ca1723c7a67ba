/*
 * Waits for the puppet to touch the hat, then starts a timed dance that outlives the step. OnStart
 * connects the joystick and arms OnTrigger, which does all the work of the catch and builds the
 * timeline. The completed flag lets Tick end the step, while the timeline's callbacks rely on
 * captured values and not on the step.
 */
#include "game/levels/small/actor_thriller.h"

#include <limits>

#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_helpers.h"
#include "game/actions/done.h"
#include "game/composition/players_manager.h"
#include "game/input/input_manager.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorThriller::describe(engine::TypeBuilder<ActorThriller>& t) {
  Exposed::Field(t, "inObject", &ActorThriller::inObject);
  Exposed::Field(t, "_danceArea", &ActorThriller::_danceArea);
  t.inject("_inputManager", &ActorThriller::_inputManager);
  t.inject("_playersManager", &ActorThriller::_playersManager);
  DescribeQuest(t);
}

void ActorThriller::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
  ports.input("_danceArea", _danceArea);
}

void ActorThriller::CheckReferences() const {
  const engine::Collider& hat = RequireComponent<engine::Collider>(inObject, "inObject");
  if (!hat.isTrigger()) Fail("inObject", "the collider of '" + inObject->name() + "' is not a trigger");
  Require(_danceArea, "_danceArea");
}

// The puppet's moving behaviour may hold a subscription already: a second one would
// keep the puppet steered once the hat takes it off the joystick.
void ActorThriller::Attach(InputManager& input, IPlayerControl& puppet) {
  input.EmitVector.unsubscribe(&puppet, &IPlayerControl::SetMoveVector);
  input.EmitVector.subscribe(&puppet, &IPlayerControl::SetMoveVector);
}

TransitionPtr ActorThriller::OnStart() {
  IPlayerControl& puppet = Puppet();
  Attach(*_inputManager, puppet);
  if (!_hooked) {
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorThriller::OnTrigger);
    _hooked = true;
  }
  // OnEnd clears this flag, since the subscription itself stays: a touch after the step's end is
  // ignored.
  _watching = true;
  completed = false;
  return ActorAction::OnStart();
}

void ActorThriller::OnTrigger(engine::Collider& trigger) {
  if (!_watching || completed || !inObject || &trigger.object() != inObject.get()) return;
  // Returns before completed is set, so a touch that comes too early costs nothing and a later
  // entry still counts.
  if (_danceArea && _danceArea->activeSelf()) return;
  IPlayerControl& puppet = Puppet();
  if (engine::Transform* head = puppet.GetSocket("HeadSocket")) {
    inObject->transform().setParent(head, false);
    inObject->transform().setLocalPosition(engine::Vector3::zero());
  }
  completed = true;
  _inputManager->EmitVector.unsubscribe(&puppet, &IPlayerControl::SetMoveVector);
  // Unsubscribing stops new vectors, but the last one set would still apply; zero brings the
  // puppet to rest.
  puppet.SetMoveVector(engine::Vector2::zero());
  trigger.setEnabled(false);

  // With no enemy registered the pointer stays null, and the puppet dances alone.
  IPlayerControl* zombie = _playersManager->enemies.empty() ? nullptr : _playersManager->enemies.front();
  if (zombie) zombie->GetUp();
  // The dance runs on the puppet's and the zombie's lives, past this step's end.
  engine::Ref<engine::Transform> puppetAlive(&puppet.transform());
  // The callbacks hold raw pointers and test these references first, because either character may
  // be gone by then.
  engine::Ref<engine::Transform> zombieAlive(zombie ? &zombie->transform() : nullptr);
  IPlayerControl* dancer = &puppet;
  // A local copy, so that the lambdas capture this pointer and not the step.
  InputManager* input = _inputManager;
  // Each dancer is tested separately, so the loss of one does not stop the other.
  const auto both = [=](void (*what)(IPlayerControl&)) {
    if (puppetAlive) what(*dancer);
    if (zombieAlive) what(*zombie);
  };
  engine::Sequence dance = engine::tween::sequence();
  dance.insertCallback(kDanceAfter, [=] { both(&ActorThriller::StartDancing); });
  // Both times count from the start of the timeline: the dance begins at 1 s and ends at 1 + 15 =
  // 16 s.
  dance.insertCallback(kDanceAfter + kDanceSeconds, [=] {
    if (zombieAlive) zombie->KnockOut(std::numeric_limits<float>::infinity());
    both(&ActorThriller::StopDancing);
    if (puppetAlive) Attach(*input, *dancer);
  });
  dance.setLink(puppetAlive);
  _dance = dance;
}

void ActorThriller::StartDancing(IPlayerControl& dancer) {
  dancer.PlayState(DanceState);
  dancer.SetRagdollActive(false);
  dancer.SetRagdollAnimatorEnabled(true);
}

void ActorThriller::StopDancing(IPlayerControl& dancer) {
  // Reverses both switches set by StartDancing, giving the body back to the ragdoll.
  dancer.SetRagdollActive(true);
  dancer.SetRagdollAnimatorEnabled(false);
}

TransitionPtr ActorThriller::Tick() {
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
  return ActorAction::Tick();
}

TransitionPtr ActorThriller::OnEnd() {
  // OnSuspend and OnResume call the base OnEnd directly, so they leave the watch on.
  _watching = false;
  return ActorAction::OnEnd();
}

}  // namespace game
