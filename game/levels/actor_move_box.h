#pragma once
// Tutorial step: push the box onto its plate. Finishes when the box's BoxScript reports
// Done (the box entered the "BoxTrigger"); reports "02_drag" while the tutorial is not
// passed.
#include <string>

#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class AnalyticsController;
class IGameDataControl;

class ActorMoveBox : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<ActorMoveBox>;

  engine::Ref<engine::SceneObject> BoxScript;
  engine::Ref<engine::SceneObject> TutorialCanvas;  // not read
  std::string QuestText;
  std::string QuestIcon;
  IGameDataControl* _gameDataControl = nullptr;
  AnalyticsController* _analyticsController = nullptr;

  std::string name() const override { return "ActorMoveBox"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorMoveBox>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnBoxDone() { completed = true; }
  bool completed = false;
  bool _hooked = false;
  bool _reported = false;
};

}  // namespace game
