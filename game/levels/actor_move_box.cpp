/*
 * Waits for the box's Done event, which sets a flag that the next tick reads. That tick sends the
 * analytics report if it is due and returns the finishing transition. The event is hooked once,
 * while the flags are cleared on each start.
 */
#include "game/levels/actor_move_box.h"

#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"
#include "game/data/i_game_data_control.h"
#include "game/objects/box_script.h"
#include "game/services/analytics_controller.h"

namespace game {

void ActorMoveBox::describe(engine::TypeBuilder<ActorMoveBox>& t) {
  Exposed::Field(t, "BoxScript", &ActorMoveBox::BoxScript);
  Exposed::Field(t, "TutorialCanvas", &ActorMoveBox::TutorialCanvas);
  Exposed::Field(t, "QuestText", &ActorMoveBox::QuestText);
  Exposed::Field(t, "QuestIcon", &ActorMoveBox::QuestIcon);
  t.inject("_gameDataControl", &ActorMoveBox::_gameDataControl);
  t.inject("_analyticsController", &ActorMoveBox::_analyticsController);
}

void ActorMoveBox::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("BoxScript", BoxScript);
  ports.input("TutorialCanvas", TutorialCanvas);
}

void ActorMoveBox::CheckReferences() const { RequireComponent<game::BoxScript>(BoxScript, "BoxScript"); }

TransitionPtr ActorMoveBox::OnStart() {
  completed = false;
  _reported = false;
  if (!_hooked) {
    // The namespace is needed because the member BoxScript hides the class of the same name.
    auto& box = RequireComponent<game::BoxScript>(BoxScript, "BoxScript");
    Listen(&box, box.Done, this, &ActorMoveBox::OnBoxDone);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

TransitionPtr ActorMoveBox::Tick() {
  if (!completed) return ActorAction::Tick();
  // The saved flag is read at the moment of finishing, not at the start. _reported is set even
  // when nothing was sent, so further ticks neither look again nor send twice.
  if (!_reported && !_gameDataControl->GetPlayerPrefsData()->tutorialPassed)
    _analyticsController->TutorialPassed("02_drag");
  _reported = true;
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "");
}

}  // namespace game
