#pragma once
// Noir: the police arrive. A step that never finishes (its start clears `completed`)
// and ticks nothing; it belongs under a root of its own.
#include "engine/core/ref.h"
#include "game/levels/level_step.h"

namespace game {

class NoirActorPolice : public LevelStep {
 public:
  using Factory = engine::Factory<NoirActorPolice>;
  static void describe(engine::TypeBuilder<NoirActorPolice>& t);

  std::string name() const override { return "NoirActorPolice"; }
  TransitionPtr OnStart() override {
    completed = false;
    return ActorAction::OnStart();
  }
  TransitionPtr Tick() override { return nullptr; }
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  engine::Ref<engine::SceneObject> inObject;  // not read
  bool completed = false;

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
