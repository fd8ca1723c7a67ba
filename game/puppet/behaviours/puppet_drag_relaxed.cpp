/*
 * Makes the puppet limp at the start of a drag, with all its own work done in OnStart; ticking and
 * ending are left to ActorAction.
 */
#include "game/puppet/behaviours/puppet_drag_relaxed.h"

#include "game/input/drag_control.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/puppet/character_movement_state.h"

namespace game {

void PuppetDragRelaxed::describe(engine::TypeBuilder<PuppetDragRelaxed>& t) {
  t.field("_physicalState", &PuppetDragRelaxed::_physicalState);
  t.inject("_dragControl", &PuppetDragRelaxed::_dragControl);
}

TransitionPtr PuppetDragRelaxed::OnStart() {
  IPlayerControl& hub = PuppetHub(*this);
  hub.SetPhysicalState(FromNode(*this, &PuppetDragRelaxed::_physicalState));
  // Requested once per start and not renewed here, so a longer drag does not extend it.
  hub.KnockOut(kKnockOutSeconds);
  return ActorAction::OnStart();
}

TransitionPtr PuppetDragRelaxed::OnSuspend() { throw NotImplementedError(); }
TransitionPtr PuppetDragRelaxed::OnResume() { throw NotImplementedError(); }

}  // namespace game
