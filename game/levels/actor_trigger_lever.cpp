/*
 * Marks the tutorial as passed when this step starts, not when the lever is used. ActorMoveBox
 * reads the same saved flag to decide on its report.
 */
#include "game/levels/actor_trigger_lever.h"

#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"
#include "game/data/i_game_data_control.h"

namespace game {

void ActorTriggerLever::describe(engine::TypeBuilder<ActorTriggerLever>& t) {
  // Lever belongs to the base LeverStep, so its member pointer is cast to this class to match the
  // builder's type.
  Exposed::Field(t, "Lever", static_cast<engine::Ref<engine::SceneObject> ActorTriggerLever::*>(&LeverStep::Lever));
  Exposed::Field(t, "TutorialCanvas", &ActorTriggerLever::TutorialCanvas);
  Exposed::Field(t, "QuestText", static_cast<std::string ActorTriggerLever::*>(&LeverStep::QuestText));
  Exposed::Field(t, "QuestIcon", static_cast<std::string ActorTriggerLever::*>(&LeverStep::QuestIcon));
  t.inject("_gameDataControl", &ActorTriggerLever::_gameDataControl);
}

void ActorTriggerLever::declarePorts(engine::PortBuilder& ports) {
  LeverStep::declarePorts(ports);
  ports.input("TutorialCanvas", TutorialCanvas);
}

TransitionPtr ActorTriggerLever::OnStart() {
  auto player = _gameDataControl->GetPlayerPrefsData();
  // On later starts the flag is already set, so the canvas is left alone and nothing is saved.
  if (!player->tutorialPassed) {
    if (TutorialCanvas) TutorialCanvas->setActive(false);
    player->tutorialPassed = 1;
    player->Save();
  }
  StartWatching();
  return ActorAction::OnStart();
}

}  // namespace game
