/*
 * Finishes a step through a chain of two events: the puppet enters the lever's trigger, the lever
 * turns, and its arrival sets a flag that the next Tick turns into Done. StartWatching must run
 * first to hook up the chain.
 */
#include "game/levels/lever_step.h"

#include "engine/graph/graph_port.h"
#include "engine/physics/collider.h"
#include "game/actions/done.h"
#include "game/levels/level1_lever.h"
#include "game/puppet/i_player_control.h"

namespace game {

void LeverStep::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("Lever", Lever);
}

void LeverStep::CheckReferences() const { RequireComponent<Level1Lever>(Lever, "Lever"); }

void LeverStep::StartWatching() {
  completed = false;
  // Handlers stay until the step is destroyed, so a restarted step must not listen a second time.
  if (_hooked) return;
  IPlayerControl& puppet = Puppet();
  Listen(&puppet, puppet.PlayerOnTriggerEnterEvent, this, &LeverStep::OnTrigger);
  _hooked = true;
}

void LeverStep::OnTrigger(engine::Collider& trigger) {
  if (!Lever || &trigger.object() != Lever.get()) return;
  auto& lever = RequireComponent<Level1Lever>(Lever, "Lever");
  lever.TurnOn();
  // Listening after TurnOn is in time, because TurnedOn is raised when the turning tween
  // completes.
  Listen(&lever, lever.TurnedOn, this, &LeverStep::OnTurnedOn);
}

TransitionPtr LeverStep::Tick() {
  if (!completed) return ActorAction::Tick();
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
}

}  // namespace game
