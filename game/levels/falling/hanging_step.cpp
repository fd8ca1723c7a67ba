/*
 * Holds the hanging, gripping and releasing that the falling steps build on. A step calls Hook,
 * then Hang if it places the puppet, then Grip; from there two handlers steer it. The lever's
 * handler sets `completed`, after which the step's Tick calls LetGo, and the trigger handler
 * filters hole entries and passes them to the step's OnHole.
 */
#include "game/levels/falling/hanging_step.h"

#include <limits>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/actions/i_actor_locomotion.h"
#include "game/input/drag_control.h"
#include "game/levels/falling/leveler.h"
#include "game/levels/puppet_part.h"
#include "game/objects/rope.h"
#include "game/puppet/i_player_control.h"
#include "game/util/null_reference_error.h"

namespace game {

void HangingStep::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  if (_withSpawnPoint) ports.input("spawnPoint", spawnPoint);
  ports.input("rope", rope);
  ports.input("leveler", leveler);
}

void HangingStep::CheckReferences() const {
  if (_withSpawnPoint) Require(spawnPoint, "spawnPoint");
  if (!RequireComponent<Rope>(rope, "rope").knot) Fail("rope", "the rope '" + rope->name() + "' has no knot");
  const Leveler& lever = RequireComponent<Leveler>(leveler, "leveler");
  // Leveler::update accepts a press only when its ray hits a collider on the lever's own object,
  // so a lever without one could not be thrown.
  if (!leveler->getComponent<engine::Collider>()) Fail("leveler", "the lever '" + leveler->name() + "' has no collider to tap");
  if (!lever._holeCollider) Fail("leveler", "the lever '" + leveler->name() + "' has no _holeCollider");
}

void HangingStep::Hook() {
  if (!_leveler && leveler) _leveler = leveler->getComponent<Leveler>();
  if (!_leveler) throw NullReferenceError(name() + ": no Leveler on 'leveler'");
  // A step's OnHole may call OnStart and so come here again; without the flag each pass would add
  // a second pair of handlers, and one event would be handled twice.
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(_leveler, _leveler->ChangeState, this, &HangingStep::OnLeverChanged);
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &HangingStep::OnTrigger);
    _hooked = true;
  }
  _watchHole = true;
}

void HangingStep::Hang() {
  IPlayerControl& puppet = Puppet();
  if (spawnPoint) puppet.SetBodyCenter(spawnPoint->transform().position());
  puppet.SetMaintainHeight(true);
  // The ragdoll stays off while the body is moved and comes back once the hand is at the knot.
  puppet.SetRagdollActive(false);
  // The drag's spring cannot hold the puppet's weight: the body goes where its gripping
  // hand is on the knot, so that the grip catches before the puppet falls.
  engine::Rigidbody* hand = PuppetPart(puppet, "AttachObject");
  engine::Transform* knot = Knot();
  // Moves the body by the gap between hand and knot. With the centre at (0, 5, 0), the hand at (1,
  // 6, 0) and the knot at (0, 8, 0), the centre goes to (-1, 7, 0).
  if (hand && knot) puppet.SetBodyCenter(puppet.GetBodyCenter() + knot->position() - hand->transform().position());
  puppet.SetRagdollActive(true);
}

engine::Transform* HangingStep::Knot() const {
  Rope* knotted = rope ? rope->getComponent<Rope>() : nullptr;
  return knotted ? knotted->knot.get() : nullptr;
}

void HangingStep::Grip() {
  IPlayerControl& puppet = Puppet();
  puppet.SetBreakForce(std::numeric_limits<float>::infinity());
  puppet.SetBreakTorque(std::numeric_limits<float>::infinity());
  engine::Rigidbody* hand = PuppetPart(puppet, "AttachObject");
  if (!hand) throw NullReferenceError(name() + ": the character has no body part 'AttachObject'");
  engine::Transform* knot = Knot();
  if (!knot) throw NullReferenceError(name() + ": the rope has no knot");
  if (!_dragControl) throw NullReferenceError(name() + ": no drag control");
  _dragControl->StartDrag(*hand);
  _dragControl->SnapToTransformOverTime(hand->object(), knot->object(), kSnapSpeed, kSnapSeconds);
}

// Without a locomotion this is false, so LetGo does not make the puppet get up and no landing is
// counted.
bool HangingStep::OnGroundFor(float seconds) const {
  return _actorLocomotion && _actorLocomotion->OnGroundTime() > seconds;
}

// Meant to be called on every tick after the throw, because the ground and falling times it tests
// change as the puppet drops. With a limit of 0.3, a fall of 0.4 s at a vertical speed of -3
// knocks the puppet out, but at -0.5 it does not.
void HangingStep::LetGo(float fallingLimit) {
  IPlayerControl& puppet = Puppet();
  puppet.SetBreakForce(kReleaseBreakForce);
  if (OnGroundFor(kGetUpAfter)) puppet.GetUp();
  if (_actorLocomotion && _actorLocomotion->OnFallingTime() > fallingLimit && puppet.Velocity().y < -1)
    puppet.KnockOut(std::numeric_limits<float>::infinity());
}

void HangingStep::RaiseEndHooks() { OnEndAction.raise(); }

void HangingStep::OnLeverChanged() {
  // The lever has already changed its state when this runs, so a throw made during a drag is lost
  // for the step and another is needed.
  if (!_dragControl || _dragControl->dragMode != DragMode::None) return;
  completed = true;
  Puppet().SetMaintainHeight(false);
}

void HangingStep::OnTrigger(engine::Collider& trigger) {
  if (!_watchHole) return;
  const int hole = engine::Layers::nameToLayer("Hole");
  // A negative index means that there is no "Hole" layer; no trigger counts then.
  if (hole < 0 || trigger.object().layer() != hole) return;
  // Several body parts enter the hole in the same physics step: one entry per frame.
  const engine::World* world = engine::World::current();
  const uint64_t frame = world ? world->time().frameCount() : 0;
  // `_holeFrame` starts at the largest uint64_t, so an entry in frame 0 still counts as new.
  if (frame == _holeFrame) return;
  _holeFrame = frame;
  OnHole();
}

TransitionPtr HangingStep::OnEnd() {
  // The handlers are not removed here; clearing this flag is what makes OnTrigger ignore the hole
  // after the end.
  _watchHole = false;
  return ActorAction::OnEnd();
}

}  // namespace game
