#pragma once
// Step: push the second box through the door onto its plate. Finishes on the box's
// BoxScript Done; when it ends the puppet can no longer attach its hands.
#include "game/levels/level_step.h"
#include "game/util/not_implemented_error.h"

namespace game {

class ActorDoorEntered : public LevelStep {
 public:
  using Factory = engine::Factory<ActorDoorEntered>;

  engine::Ref<engine::SceneObject> _box;

  std::string name() const override { return "Actor Door Entered"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override { throw NotImplementedError(); }
  TransitionPtr OnResume() override { throw NotImplementedError(); }
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorDoorEntered>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnBoxDone() { completed = true; }
  bool completed = false;
  bool _hooked = false;
};

}  // namespace game
