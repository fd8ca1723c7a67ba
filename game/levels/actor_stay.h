#pragma once
// A general step: stand still until the anvil drops. Every steering vector restarts the
// wait. After 5 s still, `AnvilInput` appears 3 units above the body centre; its hit
// knocks the puppet out for 2.9 s; 3 s after the drop (still again) the puppet stands
// up, moves to `inObject1` if set, the anvil goes away and the step finishes. It runs
// no children.
#include "game/levels/level_step.h"

namespace game {

class InputManager;

class ActorStay : public LevelStep {
 public:
  using Factory = engine::Factory<ActorStay>;
  static constexpr float kStillSeconds = 5;
  static constexpr float kAfterDrop = 3;
  static constexpr float kKnockOut = 2.9f;

  engine::Ref<engine::SceneObject> AnvilInput;
  engine::Ref<engine::SceneObject> inObject1;  // optional
  InputManager* _inputManager = nullptr;

  std::string name() const override { return "ActorStay"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  void CheckReferences() const override { Require(AnvilInput, "AnvilInput"); }

  static void describe(engine::TypeBuilder<ActorStay>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnSteer(engine::Vector2) { t = 0; }
  void OnContact(const engine::Collision& contact);
  bool completed = false;
  bool _teleported = false;
  bool _hooked = false;
  float t = 0;
};

}  // namespace game
