#pragma once
// Runner step: pick up `count` coins (pick-ups whose PickableResource has the attribute
// "Coin"). The count is kept when the step starts again.
#include <string>

#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

struct PickedData;

class ActorSerferPickCoins : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<ActorSerferPickCoins>;
  static void describe(engine::TypeBuilder<ActorSerferPickCoins>& t);

  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  std::string name() const override { return "ActorSerferPickCoins"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  engine::Ref<engine::SceneObject> inObject;  // not read
  // What the quest bar says while the step waits.
  std::string QuestText;
  std::string QuestIcon;
  float count = 0;
  int n = 0;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnPicked(const PickedData& picked);
  bool completed = false;  // never set
  bool _hooked = false;
};

}  // namespace game
