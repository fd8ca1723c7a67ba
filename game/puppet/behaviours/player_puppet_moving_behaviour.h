#pragma once
// The player's puppet walking under steering: while it runs, every steering vector of
// the input hub becomes the puppet's wanted direction. Its children (the idle and move
// states) pick the movement state. After 0.02 s off the ground it changes to
// PlayerPuppetFallingBehaviour ("StartsFalling").
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class InputManager;
class IPlayerControl;

class PlayerPuppetMovingBehaviour : public ActorAction {
 public:
  using Factory = engine::Factory<PlayerPuppetMovingBehaviour>;
  static constexpr float kFallingAfter = 0.02f;

  static void describe(engine::TypeBuilder<PlayerPuppetMovingBehaviour>& t);

  std::string name() const override { return "Player Puppet Moving Behaviour"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;

  engine::Ref<InputManager> _inputManager;

 private:
  IPlayerControl* subscribed_ = nullptr;
};

}  // namespace game
