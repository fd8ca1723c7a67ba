#pragma once
// Tutorial step: walk forward. Finishes once the body centre is more than 0.5 from where
// it was at the start and the puppet looks within 50 degrees of the world's forward axis.
#include <string>

#include "engine/math/vector3.h"
#include "game/levels/level_step.h"
#include "game/actions/i_questable.h"

namespace game {

class AnalyticsController;

class ActorRunWhileHolding : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<ActorRunWhileHolding>;

  engine::Ref<engine::SceneObject> inObject;  // not read
  std::string QuestText;
  std::string QuestIcon;
  AnalyticsController* _analyticsController = nullptr;

  std::string name() const override { return "ActorRunWhileHolding"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }

  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  static void describe(engine::TypeBuilder<ActorRunWhileHolding>& t);

 private:
  engine::Vector3 _start{};
  bool completed = false;
};

}  // namespace game
