#pragma once
// A general step: a pause at the start of a level. Finishes on the tick after its
// timer passes 2 s; the timer is not reset when the step starts again. It runs no
// children.
#include "game/levels/level_step.h"

namespace game {

class ActorStartLvl : public LevelStep {
 public:
  using Factory = engine::Factory<ActorStartLvl>;
  static constexpr float kSeconds = 2;

  engine::Ref<engine::SceneObject> inObject;  // not read

  std::string name() const override { return "ActorStartLvl"; }
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  static void describe(engine::TypeBuilder<ActorStartLvl>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  float t = 0;
  bool _passed = false;
};

}  // namespace game
