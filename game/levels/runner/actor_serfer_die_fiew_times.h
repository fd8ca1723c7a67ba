#pragma once
// Runner step: be knocked out four times.
#include <string>

#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class ActorSerferDieFiewTimes : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<ActorSerferDieFiewTimes>;
  static void describe(engine::TypeBuilder<ActorSerferDieFiewTimes>& t);

  static constexpr int kKnockOuts = 4;

  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  std::string name() const override { return "ActorSerferDieFiewTimes"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  engine::Ref<engine::SceneObject> inObject;  // not read
  // What the quest bar says while the step waits.
  std::string QuestText;
  std::string QuestIcon;
  int n = 0;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnKnockedOut() { ++n; }
  bool completed = false;  // never set
  bool _hooked = false;
};

}  // namespace game
