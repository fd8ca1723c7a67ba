#pragma once
// A general step: finishes when the puppet enters a trigger tagged "ArrowTrigger". It
// runs no children.
#include "game/levels/level_step.h"
#include "game/util/not_implemented_error.h"

namespace game {

class ActorSpawned : public LevelStep {
 public:
  using Factory = engine::Factory<ActorSpawned>;

  engine::Ref<engine::SceneObject> inObject;  // not read

  std::string name() const override { return "ActorSpawned"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { throw NotImplementedError(); }
  TransitionPtr OnResume() override { throw NotImplementedError(); }

  static void describe(engine::TypeBuilder<ActorSpawned>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  bool completed = false;
  bool _hooked = false;
};

}  // namespace game
