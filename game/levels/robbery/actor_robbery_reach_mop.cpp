/*
 * Hooks one handler to the puppet's trigger event and, when the bucket's own trigger reports,
 * swaps the mop for the hair on the puppet's head. The swap works through the scene: a child under
 * "HeadSocket" is what RegularBehaviour::Watch looks for before it knocks the player out. Two
 * flags keep it a single event: `_hooked` stops a second subscription and `_disguised` a second
 * swap.
 */
#include "game/levels/robbery/actor_robbery_reach_mop.h"

#include "engine/core/transform.h"
#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "game/actions/exposed.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorRobberyReachMop::describe(engine::TypeBuilder<ActorRobberyReachMop>& t) {
  Exposed::Field(t, "Bucket", &ActorRobberyReachMop::Bucket);
  Exposed::Field(t, "Hair", &ActorRobberyReachMop::Hair);
  Exposed::Field(t, "Mop", &ActorRobberyReachMop::Mop);
}

void ActorRobberyReachMop::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("Bucket", Bucket);
  ports.input("Hair", Hair);
  ports.input("Mop", Mop);
}

void ActorRobberyReachMop::CheckReferences() const {
  // The disguise waits for the puppet to enter the bucket's trigger volume.
  if (!RequireComponent<engine::Collider>(Bucket, "Bucket").isTrigger())
    Fail("Bucket", "the collider of '" + Bucket->name() + "' is not a trigger volume");
  Require(Hair, "Hair");
  Require(Mop, "Mop");
}

// A restart neither subscribes twice nor, once the disguise is on, listens again.
TransitionPtr ActorRobberyReachMop::OnStart() {
  if (!_hooked && !_disguised) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorRobberyReachMop::OnTrigger);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

void ActorRobberyReachMop::OnTrigger(engine::Collider& trigger) {
  // The event reports whatever trigger the puppet enters, so the bucket is picked out by object
  // identity.
  if (_disguised || !Bucket || &trigger.object() != Bucket.get()) return;
  IPlayerControl& puppet = Puppet();
  if (engine::SceneObject* mop = Mop.get()) mop->setActive(false);
  if (engine::SceneObject* hair = Hair.get()) {
    hair->setActive(true);
    if (engine::Transform* head = puppet.GetSocket("HeadSocket")) {
      // The hair takes the socket as parent first; the zero position and identity rotation are
      // then local to the head.
      hair->transform().setParent(head, false);
      hair->transform().setLocalPosition(engine::Vector3::zero());
      hair->transform().setLocalRotation(engine::Quaternion::identity());
    }
  }
  // Switched off before it stops being a trigger, so it is not an enabled solid collider around
  // the puppet in between.
  trigger.setEnabled(false);
  trigger.setIsTrigger(false);
  _disguised = true;
  // Done with the bucket (taking a handler out while its event is raised is safe).
  puppet.PlayerOnTriggerEnterEvent.unsubscribe(this, &ActorRobberyReachMop::OnTrigger);
}

}  // namespace game
