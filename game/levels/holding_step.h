#pragma once
// A step that never finishes by itself: it clears `completed` on start and would tick its
// children only once completed, which nothing sets, so it holds its place in a graph.
// ActorAutoStart, ActorClickedButton and ActorStepRight are of this kind.
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"
#include "game/levels/level_step.h"

namespace game {

template <typename Self>
class HoldingStep : public LevelStep {
 public:
  using Factory = engine::Factory<Self>;

  engine::Ref<engine::SceneObject> inObject;

  TransitionPtr OnStart() override {
    completed = false;
    return ActorAction::OnStart();
  }
  TransitionPtr Tick() override { return completed ? ActorAction::Tick() : nullptr; }
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  static void describe(engine::TypeBuilder<Self>& t) {
    Exposed::Field(t, "inObject", static_cast<engine::Ref<engine::SceneObject> Self::*>(&HoldingStep::inObject));
  }

 protected:
  void declarePorts(engine::PortBuilder& ports) override {
    ActorAction::declarePorts(ports);
    ports.input("inObject", inObject);
  }

 private:
  bool completed = false;
};

}  // namespace game
