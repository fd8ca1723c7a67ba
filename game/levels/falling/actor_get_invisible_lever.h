#pragma once
// Falling level step: find the hidden lever. Done once the lever (a Leveler) is
// unlocked, 0.5 s after the first tap on it.
#include <string>

#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class Leveler;

class ActorGetInvisibleLever : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<ActorGetInvisibleLever>;

  engine::Ref<engine::SceneObject> inObject;  // not read
  engine::Ref<engine::SceneObject> leveler;
  Leveler* _leveler = nullptr;
  std::string QuestText;
  std::string QuestIcon;

  std::string name() const override { return "ActorGetInvisibleLever"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorGetInvisibleLever>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  bool completed = false;
};

}  // namespace game
