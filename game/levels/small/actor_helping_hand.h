#pragma once
// Helping-hand level step: logs "HELPINGHAND" each tick. With `inObject` set it is done
// ("done") as soon as that object is switched off (a pick-up that takes itself away when
// touched); without it the step runs its children and never finishes.
#include "game/levels/questable_step.h"

namespace game {

class ActorHelpingHand : public QuestableStep {
 public:
  using Factory = engine::Factory<ActorHelpingHand>;

  engine::Ref<engine::SceneObject> inObject;  // optional

  std::string name() const override { return "ActorHelpingHand"; }
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  static void describe(engine::TypeBuilder<ActorHelpingHand>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
