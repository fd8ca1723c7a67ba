#pragma once
// Noir: open the safe. Waits for the picture frame's Resolved (the photo went into the
// frame and the frame turned aside); the safe's door then turns to the local Euler
// angles (0, -120, 0) over 2 s, and the step is done at the end of that turn.
#include <string>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class NoirActorFrameAndSafe : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<NoirActorFrameAndSafe>;
  ~NoirActorFrameAndSafe() override { _turn.kill(); }
  static void describe(engine::TypeBuilder<NoirActorFrameAndSafe>& t);

  static constexpr float kTurnSeconds = 2.0f;

  std::string name() const override { return "NoirActorFrameAndSafe"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override;

  engine::Ref<engine::SceneObject> inObject;  // not read
  engine::Ref<engine::SceneObject> _pictureFrame;
  engine::Ref<engine::SceneObject> _safe;
  std::string QuestText;
  std::string QuestIcon;
  bool completed = false;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnResolved();
  engine::Tween _turn;  // the safe's turn; its end completes the step
  bool _hooked = false;
};

}  // namespace game
