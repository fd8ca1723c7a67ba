#pragma once
// What the two lever steps share: entering the lever's own trigger turns the lever on
// (again on every entry, each adding a handler for its TurnedOn), and the step finishes
// once the lever reports TurnedOn.
#include <string>

#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class Level1Lever;

class LeverStep : public LevelStep, public IQuestable {
 public:
  engine::Ref<engine::SceneObject> Lever;
  std::string QuestText;
  std::string QuestIcon;

  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

 protected:
  // Resets the flag and watches the puppet's triggers; the subclass runs the base start.
  void StartWatching();
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  void OnTurnedOn() { completed = true; }
  bool completed = false;
  bool _hooked = false;
};

}  // namespace game
