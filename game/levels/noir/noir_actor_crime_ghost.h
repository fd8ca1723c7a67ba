#pragma once
// Noir: the victim's ghost appears. On start `Ghost` is switched on; the step is done
// once its timer (kept across restarts of the step) passes 10 s. It ticks no children.
#include "engine/core/ref.h"
#include "game/levels/level_step.h"

namespace game {

class NoirActorCrimeGhost : public LevelStep {
 public:
  using Factory = engine::Factory<NoirActorCrimeGhost>;
  static void describe(engine::TypeBuilder<NoirActorCrimeGhost>& t);

  static constexpr float kSeconds = 10.0f;

  std::string name() const override { return "NoirActorCrimeGhost"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override { Require(Ghost, "Ghost"); }

  engine::Ref<engine::SceneObject> Ghost;
  bool completed = false;
  float t = 0;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
