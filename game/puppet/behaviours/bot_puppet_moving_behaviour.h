#pragma once
// The neutral parent of a non-player character's movement actions: it zeroes the move
// vector when it starts and ends and never transitions by itself; its children
// (navigation and combat actions) steer the puppet.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class InputManager;

class BotPuppetMovingBehaviour : public ActorAction {
 public:
  using Factory = engine::Factory<BotPuppetMovingBehaviour>;

  static void describe(engine::TypeBuilder<BotPuppetMovingBehaviour>& t);

  std::string name() const override { return "Bot Puppet Moving Behaviour"; }
  TransitionPtr OnStart() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;

  engine::Ref<InputManager> _inputManager;  // not used
};

}  // namespace game
