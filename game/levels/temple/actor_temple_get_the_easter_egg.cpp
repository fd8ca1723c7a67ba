/*
 * Shows a figure, starts its move when the puppet enters one particular trigger, and completes on
 * arrival. Control passes from OnStart to OnTrigger to the tween's callback, which sets a shared
 * flag that Tick polls.
 */
#include "game/levels/temple/actor_temple_get_the_easter_egg.h"

#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_helpers.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorTempleGetTheEasterEgg::describe(engine::TypeBuilder<ActorTempleGetTheEasterEgg>& t) {
  Exposed::Field(t, "PharaonTrigger", &ActorTempleGetTheEasterEgg::PharaonTrigger);
  Exposed::Field(t, "Pharaon", &ActorTempleGetTheEasterEgg::Pharaon);
  Exposed::Field(t, "pharaonPosition", &ActorTempleGetTheEasterEgg::pharaonPosition);
  DescribeQuest(t);
}

void ActorTempleGetTheEasterEgg::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("PharaonTrigger", PharaonTrigger);
  ports.input("Pharaon", Pharaon);
}

void ActorTempleGetTheEasterEgg::CheckReferences() const {
  // OnTrigger compares the owner of the entered collider with this object, so an object without a
  // collider could never match.
  RequireComponent<engine::Collider>(PharaonTrigger, "PharaonTrigger");
  Require(Pharaon, "Pharaon");
}

TransitionPtr ActorTempleGetTheEasterEgg::OnStart() {
  *_arrived = false;
  if (Begin()) {
    IPlayerControl& puppet = Puppet();
    // The puppet's event is not tied to one volume, so OnTrigger has to filter out the others.
    Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &ActorTempleGetTheEasterEgg::OnTrigger);
  }
  if (Pharaon) Pharaon->setActive(true);
  return ActorAction::OnStart();
}

void ActorTempleGetTheEasterEgg::OnTrigger(engine::Collider& trigger) {
  if (!PharaonTrigger || &trigger.object() != PharaonTrigger.get() || !Pharaon) return;
  // Switching the collider off keeps a second entry from starting another move.
  trigger.setEnabled(false);
  // The move may outlive the step (the level is left meanwhile): it reports through a
  // flag the step reads, not through the step itself.
  std::shared_ptr<bool> arrived = _arrived;
  // The lambda holds its own shared_ptr copy, so the bool stays valid even after the step is
  // destroyed.
  engine::tween::moveTo(Pharaon->transform(), pharaonPosition, kMoveSeconds).onComplete([arrived] { *arrived = true; });
}

TransitionPtr ActorTempleGetTheEasterEgg::Tick() {
  // The flag is copied before the base Tick runs, so the base sees the completion in the same
  // tick.
  if (*_arrived) completed = true;
  return TempleStep::Tick();
}

}  // namespace game
