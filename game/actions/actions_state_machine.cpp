#include "game/actions/actions_state_machine.h"

namespace game {

void ActionsStateMachine::process() {
  // Only a root is ticked here: a machine wired below another action already runs
  // when its parent ticks it, and a second tick a frame would run it twice.
  if (ActorAction* instance = ActionRuntimeInstance(); instance && !hasInputNodes()) instance->Tick();
  ActorAction::process();
}

}  // namespace game
