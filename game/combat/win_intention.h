#pragma once
// A tile bot's top intention. It takes the joystick away from the character, so that the
// graph alone steers it, and watches for a fall off the board: once the body centre is
// below -2 the bot is knocked out for good and the graph changes to DieIntention.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class InputManager;

class WinIntention : public ActorAction {
 public:
  using Factory = engine::Factory<WinIntention>;
  static void describe(engine::TypeBuilder<WinIntention>& t);

  static constexpr float kFellOffHeight = -2.0f;

  std::string name() const override { return "WinIntention"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  engine::Ref<engine::SceneObject> inObject;
  engine::Ref<InputManager> inputManager;

 private:
  bool completed = false;
};

}  // namespace game
