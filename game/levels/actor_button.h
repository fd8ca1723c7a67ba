#pragma once
// A general step: reach the finish past a button and a car. On start the ragdoll is on,
// the puppet stands up and `inObject1` is switched on. Touching a collider tagged
// "Button" switches `inObject` off; one tagged "Car" sends the puppet back to
// `inObject2` 3 s later, standing. Finishes when the puppet enters a trigger tagged
// "Finish".
#include "game/levels/level_step.h"
#include "game/util/not_implemented_error.h"

namespace game {

class ActorButton : public LevelStep {
 public:
  using Factory = engine::Factory<ActorButton>;
  static constexpr float kReturnAfter = 3;

  engine::Ref<engine::SceneObject> inObject;
  engine::Ref<engine::SceneObject> inObject1;
  engine::Ref<engine::SceneObject> inObject2;

  std::string name() const override { return "ActorButton"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { throw NotImplementedError(); }
  TransitionPtr OnResume() override { throw NotImplementedError(); }

  static void describe(engine::TypeBuilder<ActorButton>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnContact(const engine::Collision& contact);
  void OnTrigger(engine::Collider& trigger);
  bool completed = false;
  bool _isNeedReturn = false;
  bool _hooked = false;
  float t = 0;
};

}  // namespace game
