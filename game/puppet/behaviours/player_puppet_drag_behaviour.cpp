/*
 * Keeps the drag branch running by polling the drag control's mode on each tick, and hands control
 * back once the mode is None.
 */
#include "game/puppet/behaviours/player_puppet_drag_behaviour.h"

#include "game/input/drag_control.h"
#include "game/util/not_implemented_error.h"
#include "game/util/null_reference_error.h"

namespace game {

void PlayerPuppetDragBehaviour::describe(engine::TypeBuilder<PlayerPuppetDragBehaviour>& t) {
  t.inject("_dragControl", &PlayerPuppetDragBehaviour::_dragControl);
}

TransitionPtr PlayerPuppetDragBehaviour::Tick() {
  if (!_dragControl) throw NullReferenceError(name() + ": no drag control");
  if (_dragControl->dragMode != DragMode::None) return ActorAction::Tick();
  // The target is given by registered name, so its class need not be included here, but the string
  // must match that name.
  return std::make_shared<ChangeTo>(TypeKey::Named(kBackTo), "");
}

TransitionPtr PlayerPuppetDragBehaviour::OnSuspend() { throw NotImplementedError(); }
TransitionPtr PlayerPuppetDragBehaviour::OnResume() { throw NotImplementedError(); }

}  // namespace game
