/*
 * Pulls a limp puppet upwards by dragging its hand after a moving anchor, until it enters a given
 * trigger. OnStart prepares the puppet and begins the drag, Tick feeds the drag its target, and
 * OnEnd releases it. OnTrigger only records the arrival and switches the scene objects off; the
 * next Tick turns that into the step's end.
 */
#include "game/levels/small/actor_zombie_buried.h"

#include <limits>

#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/actions/done.h"
#include "game/actions/i_actor_body.h"
#include "game/input/drag_control.h"
#include "game/levels/puppet_part.h"
#include "game/puppet/i_player_control.h"
#include "game/util/null_reference_error.h"

namespace game {

void ActorZombieBuried::describe(engine::TypeBuilder<ActorZombieBuried>& t) {
  Exposed::Field(t, "_handAnchor", &ActorZombieBuried::_handAnchor);
  Exposed::Field(t, "_graveGround", &ActorZombieBuried::_graveGround);
  Exposed::Field(t, "_danceArea", &ActorZombieBuried::_danceArea);
  Exposed::Field(t, "zombieHead", &ActorZombieBuried::zombieHead);
  Exposed::Field(t, "zombieBody", &ActorZombieBuried::zombieBody);
  DescribeQuest(t);
}

// Only the scene objects become ports; the two materials are set through the exposed fields alone.
void ActorZombieBuried::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("_handAnchor", _handAnchor);
  ports.input("_graveGround", _graveGround);
  ports.input("_danceArea", _danceArea);
}

void ActorZombieBuried::CheckReferences() const {
  Require(_handAnchor, "_handAnchor");
  RequireComponent<engine::Collider>(_graveGround, "_graveGround");
  // The ground needs just a collider, but this one must be a trigger, because the step ends
  // through the puppet's trigger event. The materials go unchecked, as Dress copes without them.
  const engine::Collider& area = RequireComponent<engine::Collider>(_danceArea, "_danceArea");
  if (!area.isTrigger()) Fail("_danceArea", "the collider of '" + _danceArea->name() + "' is not a trigger");
}

TransitionPtr ActorZombieBuried::OnStart() {
  IPlayerControl& puppet = Puppet();
  puppet.KnockOut(std::numeric_limits<float>::infinity());
  engine::Rigidbody* hand = PuppetPart(puppet, "AttachObject");
  if (!hand) throw NullReferenceError(name() + ": the character has no body part 'AttachObject'");
  // Hand and drag control are both checked before StartDrag, so a failure throws with no drag
  // begun.
  DragControl* drag = _actorBody ? _actorBody->GetDragControl() : nullptr;
  if (!drag) throw NullReferenceError(name() + ": the actor's body has no drag control");
  drag->StartDrag(*hand);
  // Lets the body pass through the ground it is buried in while the hand is pulled up.
  if (engine::Collider* grave = _graveGround ? _graveGround->getComponent<engine::Collider>() : nullptr)
    puppet.IgnoreCollision(*grave, true);
  if (!_hooked) {
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorZombieBuried::OnTrigger);
    _hooked = true;
  }
  Dress(puppet);
  return ActorAction::OnStart();
}

void ActorZombieBuried::Dress(IPlayerControl& puppet) const {
  for (engine::Renderer* renderer : puppet.transform().object().getComponentsInChildren<engine::Renderer>(true)) {
    const std::string& part = renderer->object().name();
    // Names must match exactly, and a material that is not set leaves the renderer as it was.
    if (part == "human" && zombieBody) renderer->setSharedMaterial(zombieBody);
    if (part == "human_head" && zombieHead) renderer->setSharedMaterial(zombieHead);
  }
}

void ActorZombieBuried::OnTrigger(engine::Collider& trigger) {
  if (completed || !_danceArea || &trigger.object() != _danceArea.get()) return;
  completed = true;
  // ActorThriller ignores its hat while its own _danceArea is on, so if a level gives both steps
  // the same object, this line is what lets the hat count.
  _danceArea->setActive(false);
  if (_handAnchor) _handAnchor->setActive(false);
}

TransitionPtr ActorZombieBuried::Tick() {
  // Runs ahead of the completed test, so the drag target is refreshed on the final tick too.
  if (DragControl* drag = _actorBody ? _actorBody->GetDragControl() : nullptr; drag && _handAnchor)
    drag->newDragPosition = _handAnchor->transform().position();
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "Done");
  return ActorAction::Tick();
}

TransitionPtr ActorZombieBuried::OnEnd() {
  // Undoes the StartDrag of OnStart. OnSuspend and OnResume call the base OnEnd directly, so they
  // do not stop the drag.
  if (DragControl* drag = _actorBody ? _actorBody->GetDragControl() : nullptr) drag->EndDrag();
  return ActorAction::OnEnd();
}

}  // namespace game
