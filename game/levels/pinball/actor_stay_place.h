#pragma once
// Pinball step: leave the ball alone. Every steering vector of the input hub (a touch
// held, a key) starts the wait again; after 10 s without one the puppet gets up and
// dances "Dance Animation part1" for 3 s, and the step is done.
#include "game/levels/pinball/pinball_step.h"

#include "engine/math/vector2.h"

namespace game {

class InputManager;

class ActorStayPlace : public PinballStep {
 public:
  using Factory = engine::Factory<ActorStayPlace>;
  static void describe(engine::TypeBuilder<ActorStayPlace>& t);

  static constexpr float kStillSeconds = 10.0f;
  static constexpr float kDanceSeconds = 3.0f;
  static constexpr const char* kDanceState = "Dance Animation part1";

  std::string name() const override { return "ActorStayPlace"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;

  InputManager* _inputManager = nullptr;
  float t = 0;
  float tDance = 0;

 private:
  void OnVector(engine::Vector2) { t = 0; }
  bool _hooked = false;
};

}  // namespace game
