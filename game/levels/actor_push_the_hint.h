#pragma once
// Tutorial step: ask for a hint, then step onto the button it shows. Once the player
// has asked for a hint (the help button), entering `PlatformTrigger` switches that
// trigger off and turns `Platform` (the bridge) to (0, 180, 0) over 4 s; the step is
// done 2 s into the turn and reports "03_hint". Entering the trigger before asking does
// nothing.
#include <string>

#include "engine/tween/tween.h"
#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class AnalyticsController;
class HintControl;

class ActorPushTheHint : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<ActorPushTheHint>;
  static constexpr float kTurnSeconds = 4;
  static constexpr float kDoneAfter = 2;

  engine::Ref<engine::SceneObject> inObject;  // not read
  engine::Ref<engine::SceneObject> Platform;
  engine::Ref<engine::SceneObject> PlatformTrigger;
  std::string QuestText;
  std::string QuestIcon;
  HintControl* _hintControl = nullptr;
  AnalyticsController* _analyticsController = nullptr;

  ~ActorPushTheHint() override;
  std::string name() const override { return "ActorPushTheHint"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;
  bool HintAsked() const { return hint; }

  static void describe(engine::TypeBuilder<ActorPushTheHint>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnHint() { hint = true; }
  void OnTrigger(engine::Collider& trigger);

  bool hint = false;
  float t = 0;
  bool completed = false;
  bool _hooked = false;
  bool _reported = false;
  engine::Tween _turn;
};

}  // namespace game
