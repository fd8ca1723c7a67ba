/*
 * Turns a pick-up event into the end of a step: the handler sets `completed`, and the next Tick
 * reports Done.
 */
#include "game/levels/noir/noir_evidence_step.h"

#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/levels/noir/mugshot.h"
#include "game/puppet/i_player_control.h"

namespace game {

void NoirEvidenceStep::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("_mugshot", _mugshot);
}

void NoirEvidenceStep::CheckReferences() const { RequireComponent<Mugshot>(_mugshot, "_mugshot"); }

TransitionPtr NoirEvidenceStep::OnStart() {
  completed = false;
  if (!_hooked) {
    IPlayerControl& puppet = Puppet();
    Listen(&puppet, puppet.PlayerOnObjectPickedEvent, this, &NoirEvidenceStep::OnObjectPicked);
    _hooked = true;
  }
  // The subscription outlives a run, so this flag, not the hook, opens and closes the wait.
  _listening = true;
  return ActorAction::OnStart();
}

TransitionPtr NoirEvidenceStep::OnEnd() {
  _listening = false;
  return ActorAction::OnEnd();
}

void NoirEvidenceStep::OnObjectPicked(const PickedData&) {
  // A second pick-up before the next tick is ignored, so OnEvidence runs at most once per start.
  if (!_listening || completed) return;
  if (Mugshot* mugshot = _mugshot ? _mugshot->getComponent<Mugshot>() : nullptr) OnEvidence(*mugshot);
  // Set even when no mugshot is found, so the level can still go on.
  completed = true;
}

TransitionPtr NoirEvidenceStep::Tick() {
  if (completed) return std::make_shared<Done>(TypeKey::OfInstance(*this), "test");
  return ActorAction::Tick();
}

}  // namespace game
