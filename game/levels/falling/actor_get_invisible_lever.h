#pragma once
// Falling level step: find the hidden lever. Done once the lever (a Leveler) is
// unlocked, 0.5 s after the first tap on it.
#include "game/levels/questable_step.h"

namespace game {

class Leveler;

class ActorGetInvisibleLever : public QuestableStep {
 public:
  using Factory = engine::Factory<ActorGetInvisibleLever>;

  engine::Ref<engine::SceneObject> inObject;  // not read
  engine::Ref<engine::SceneObject> leveler;
  Leveler* _leveler = nullptr;

  std::string name() const override { return "ActorGetInvisibleLever"; }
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
