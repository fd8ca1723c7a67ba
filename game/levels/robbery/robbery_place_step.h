#pragma once
// The shape of the robbery level's placing steps (the first charge, the second): on
// start the step listens to both dynamite spots, `TNTSpot1` and `TNTSpot2`; a charge
// laid on either completes it (Done). Until then its children run. The handlers stay
// until the step goes.
#include <string>

#include "engine/core/ref.h"
#include "game/actions/exposed.h"
#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class RobberyPlaceStep : public LevelStep, public IQuestable {
 public:
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  engine::Ref<engine::SceneObject> TNTSpot1;
  engine::Ref<engine::SceneObject> TNTSpot2;
  std::string QuestText;
  std::string QuestIcon;
  bool completed = false;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

  template <typename Step>
  static void DescribeStep(engine::TypeBuilder<Step>& t) {
    Exposed::Field(t, "TNTSpot1", static_cast<engine::Ref<engine::SceneObject> Step::*>(&RobberyPlaceStep::TNTSpot1));
    Exposed::Field(t, "TNTSpot2", static_cast<engine::Ref<engine::SceneObject> Step::*>(&RobberyPlaceStep::TNTSpot2));
    Exposed::Field(t, "QuestText", static_cast<std::string Step::*>(&RobberyPlaceStep::QuestText));
    Exposed::Field(t, "QuestIcon", static_cast<std::string Step::*>(&RobberyPlaceStep::QuestIcon));
  }

 private:
  void OnPlaced() { completed = true; }
  bool _hooked = false;
};

}  // namespace game
