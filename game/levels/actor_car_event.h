#pragma once
// A general step: get hit by the car. A contact with a collider tagged "Car" knocks
// the puppet out for 3 s (every later hit again); 2 s after the first hit the step puts
// the body centre at `inObject` and finishes.
#include "game/levels/level_step.h"
#include "game/util/not_implemented_error.h"

namespace game {

class ActorCarEvent : public LevelStep {
 public:
  using Factory = engine::Factory<ActorCarEvent>;
  static constexpr float kKnockOutSeconds = 3;
  static constexpr float kFinishAfter = 2;

  engine::Ref<engine::SceneObject> inObject;
  engine::Ref<engine::SceneObject> inObject1;  // not read

  std::string name() const override { return "ActorCarEvent"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { throw NotImplementedError(); }
  TransitionPtr OnResume() override { throw NotImplementedError(); }

  static void describe(engine::TypeBuilder<ActorCarEvent>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnContact(const engine::Collision& contact);
  bool _hit = false;
  bool _hooked = false;
  float t = 0;
};

}  // namespace game
