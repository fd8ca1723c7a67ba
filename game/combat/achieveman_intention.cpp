/*
 * Hands the puppet over to dragging when its drag control is in user mode, and otherwise leaves
 * the tick to the base action.
 */
#include "game/combat/achieveman_intention.h"

#include "engine/graph/graph_port.h"
#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/camera/camera_controller.h"
#include "game/input/drag_control.h"
#include "game/puppet/behaviours/player_puppet_drag_behaviour.h"
#include "game/util/not_implemented_error.h"
#include "game/util/null_reference_error.h"

namespace game {

void AchievemanIntention::describe(engine::TypeBuilder<AchievemanIntention>& t) {
  Exposed::Field(t, "inObject", &AchievemanIntention::inObject);
  // The camera controller may be absent, and Tick does not use it; the drag control is needed on
  // every tick.
  t.inject("_cameraController", &AchievemanIntention::_cameraController, /*optional*/ true);
  t.inject("_dragControl", &AchievemanIntention::_dragControl);
}

void AchievemanIntention::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

TransitionPtr AchievemanIntention::Tick() {
  if (!_dragControl) throw NullReferenceError(name() + ": no drag control");
  // Checked before the base tick, so the base action does not run on the hand-over tick.
  if (_dragControl->dragMode == DragMode::User)
    return ChangeTo::Make<PlayerPuppetDragBehaviour>("Dragging character");
  return ActorAction::Tick();
}

TransitionPtr AchievemanIntention::OnSuspend() { throw NotImplementedError(); }
TransitionPtr AchievemanIntention::OnResume() { throw NotImplementedError(); }

}  // namespace game
