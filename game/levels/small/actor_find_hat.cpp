/*
 * Hangs the puppet by one hand from a rope and lets it collect the first trigger it touches.
 * OnStart subscribes to the puppet's events and starts the drag towards the knot; from then on the
 * event handlers do the work. Tick only watches for the key that loosens the grip.
 */
#include "game/levels/small/actor_find_hat.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/actions/exposed.h"
#include "game/camera/camera_controller.h"
#include "game/input/drag_control.h"
#include "game/levels/puppet_part.h"
#include "game/objects/rope.h"
#include "game/puppet/i_player_control.h"
#include "game/util/null_reference_error.h"

namespace game {
namespace {

const char* HandName(AttachedHand hand) {
  switch (hand) {
    case AttachedHand::Left: return "Left";
    case AttachedHand::Right: return "Right";
    case AttachedHand::Any: return "Any";
  }
  // Reached only by a value outside the enumerators; the log then shows "Any".
  return "Any";
}

}  // namespace

void ActorFindHat::describe(engine::TypeBuilder<ActorFindHat>& t) {
  t.inject("_dragControl", &ActorFindHat::_dragControl);
  t.inject("_cameraController", &ActorFindHat::_cameraController);
  Exposed::Field(t, "inObject", &ActorFindHat::inObject);
  Exposed::Field(t, "rope", &ActorFindHat::rope);
  Exposed::Field(t, "cameraTarget", &ActorFindHat::cameraTarget);
}

void ActorFindHat::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
  ports.input("rope", rope);
  ports.input("cameraTarget", cameraTarget);
}

void ActorFindHat::CheckReferences() const {
  if (!RequireComponent<Rope>(rope, "rope").knot) Fail("rope", "the rope '" + rope->name() + "' has no knot");
}

TransitionPtr ActorFindHat::OnStart() {
  completed = false;
  IPlayerControl& puppet = Puppet();
  // The flag outlives a restart, so running OnStart again does not subscribe the handlers twice.
  if (!_hooked) {
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorFindHat::OnTrigger);
    Listen(&puppet, puppet.PlayerOnJointAttachedEvent, this, &ActorFindHat::OnJointAttached);
    Listen(&puppet, puppet.PlayerOnJointBrokeEvent, this, &ActorFindHat::OnJointBroke);
    _hooked = true;
  }
  puppet.KnockOut(std::numeric_limits<float>::infinity());
  // Hand and knot are both looked up before StartDrag, so a missing one throws with no drag begun.
  engine::Rigidbody* hand = PuppetPart(puppet, "AttachObject");
  if (!hand) throw NullReferenceError(name() + ": the character has no body part 'AttachObject'");
  Rope* knotted = rope ? rope->getComponent<Rope>() : nullptr;
  if (!knotted || !knotted->knot) throw NullReferenceError(name() + ": the rope has no knot");
  _dragControl->StartDrag(*hand);
  // The knot's position is read here once; Tick does not refresh the target.
  _dragControl->SetPositionOverTime(knotted->knot->position(), kReachSeconds);
  _dragControl->SetUserDragEnabled(false);
  if (cameraTarget && _cameraController) _cameraController->SetCameraTarget(cameraTarget->transform());
  return ActorAction::OnStart();
}

void ActorFindHat::OnJointAttached(AttachedHand hand, engine::Rigidbody* body) {
  IPlayerControl& puppet = Puppet();
  // Force and torque are both lifted, so neither pulling nor twisting breaks the joint.
  puppet.SetBreakForce(std::numeric_limits<float>::infinity());
  puppet.SetBreakTorque(std::numeric_limits<float>::infinity());
  puppet.KnockOut(std::numeric_limits<float>::infinity());
  engine::Log::info("ON JOINT ATTACHED {0}, To {1}", HandName(hand), body ? body->object().name() : "");
}

void ActorFindHat::OnJointBroke(AttachedHand hand, engine::Rigidbody* body) {
  engine::Log::info("ON JOINT Broke {0}, To {1}", HandName(hand), body ? body->object().name() : "");
}

void ActorFindHat::OnTrigger(engine::Collider& trigger) {
  // No check is made of which trigger it is: the first one counts, and later ones are ignored.
  if (_hatCaught) return;
  _hatCaught = true;
  if (engine::Transform* head = Puppet().GetSocket("HeadSocket")) {
    trigger.transform().setParent(head, false);
    // Clearing the local position puts the object's origin right on the socket.
    trigger.transform().setLocalPosition(engine::Vector3::zero());
  }
}

TransitionPtr ActorFindHat::Tick() {
  // Only the force limit drops, to 0.001, so the joint gives way to almost any pull while the
  // torque limit stays as it was. A press before the hand attaches has no lasting effect, since
  // OnJointAttached raises the limit again.
  if (engine::World* world = engine::World::current(); world && engine::inputOf(*world).getKeyDown("Space"))
    Puppet().SetBreakForce(kReleaseBreakForce);
  return nullptr;
}

}  // namespace game
