#pragma once
// Hat level step: walk into the hat. On entering a trigger tagged "Hat" the hat goes on
// the puppet's head (socket "HeadSocket"), the puppet leaves the steering and dances
// "Dance Animation part1" with its ragdoll off (put back whenever the puppet's idle state
// replaces it); four seconds later the step clears the input hub's block and is done.
// On end the ragdoll comes back; the steering stays detached (the level ends here).
#include <string>

#include "game/levels/questable_step.h"

namespace engine {
class Collider;
}

namespace game {

class InputManager;

class ActorGetHat : public QuestableStep {
 public:
  using Factory = engine::Factory<ActorGetHat>;

  InputManager* _inputManager = nullptr;
  engine::Ref<engine::SceneObject> inObject;  // not read

  static constexpr float DanceSeconds = 4.0f;
  static constexpr const char* DanceState = "Dance Animation part1";

  std::string name() const override { return "ActorGetHat"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }

  bool Completed() const { return completed; }

  static void describe(engine::TypeBuilder<ActorGetHat>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;

 private:
  void OnTrigger(engine::Collider& trigger);
  bool completed = false;
  float t = 0;
  bool _hooked = false;
};

}  // namespace game
