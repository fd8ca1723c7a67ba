/*
 * Starts the platform's turn and the watch on the lever together, and adds the `Platform`
 * reference to what LeverStep already wires and checks.
 */
#include "game/levels/actor_trigger_lever_non_tutorial.h"

#include "engine/graph/graph_port.h"
#include "engine/tween/tween_helpers.h"
#include "game/actions/exposed.h"

namespace game {

void ActorTriggerLeverNonTutorial::describe(engine::TypeBuilder<ActorTriggerLeverNonTutorial>& t) {
  using Self = ActorTriggerLeverNonTutorial;
  // `&LeverStep::Lever` is a pointer to a member of LeverStep; the cast turns it into one of this
  // class, to match the builder's type.
  Exposed::Field(t, "Lever", static_cast<engine::Ref<engine::SceneObject> Self::*>(&LeverStep::Lever));
  Exposed::Field(t, "Platform", &Self::Platform);
  Exposed::Field(t, "QuestText", static_cast<std::string Self::*>(&LeverStep::QuestText));
  Exposed::Field(t, "QuestIcon", static_cast<std::string Self::*>(&LeverStep::QuestIcon));
}

void ActorTriggerLeverNonTutorial::declarePorts(engine::PortBuilder& ports) {
  LeverStep::declarePorts(ports);
  ports.input("Platform", Platform);
}

void ActorTriggerLeverNonTutorial::CheckReferences() const {
  LeverStep::CheckReferences();
  Require(Platform, "Platform");
}

TransitionPtr ActorTriggerLeverNonTutorial::OnStart() {
  Require(Platform, "Platform");
  // Only starts the tween: nothing here waits for the 2 s turn, so the lever is watched while the
  // platform is still moving.
  engine::tween::localRotateTo(Platform->transform(), {0, 180, 0}, kTurnSeconds).setEase(engine::Ease::Linear);
  StartWatching();
  return ActorAction::OnStart();
}

}  // namespace game
