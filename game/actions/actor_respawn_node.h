#pragma once
// A placeholder step: it holds its place in a graph and runs no children (nothing ever
// completes it).
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class ActorRespawnNode : public ActorAction {
 public:
  using Factory = engine::Factory<ActorRespawnNode>;

  engine::Ref<engine::SceneObject> inObject;

  std::string name() const override { return "Actor Respawn Node"; }
  TransitionPtr OnStart() override {
    completed = false;
    return ActorAction::OnStart();
  }
  TransitionPtr Tick() override { return completed ? ActorAction::Tick() : nullptr; }
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  static void describe(engine::TypeBuilder<ActorRespawnNode>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  bool completed = false;
};

}  // namespace game
