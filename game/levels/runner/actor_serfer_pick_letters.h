#pragma once
// Runner step: pick up the five letters (pick-ups whose PickableResource has the
// attribute "Letter"); each one logs "Letter + " and the count so far.
#include <string>

#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

struct PickedData;

class ActorSerferPickLetters : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<ActorSerferPickLetters>;
  static void describe(engine::TypeBuilder<ActorSerferPickLetters>& t);

  static constexpr int kLetters = 5;

  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  std::string name() const override { return "ActorSerferPickLetters"; }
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
  void OnPicked(const PickedData& picked);
  bool completed = false;  // never set
  bool _hooked = false;
};

}  // namespace game
