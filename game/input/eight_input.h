#pragma once
// The steering strategy in use: the offset between the two pointer positions measured
// in viewport fractions of the game camera (0 to 1 across the screen), unnormalised.
// A slide of a quarter of the screen width to the right gives (0.25, 0).
//
//   {"type": "EightInput", "sensitive": 1000}
#include "engine/core/component.h"
#include "game/input/i_player_input.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController;

class EightInput : public engine::Component, public IPlayerInput {
 public:
  static void describe(engine::TypeBuilder<EightInput>& t);

  engine::Vector2 GetDirection(engine::Vector2 newPos, engine::Vector2 previousPos) override;
  engine::Vector2 SmoothedDirection() const { return direction_; }

  float sensitive = 1000;
  CameraController* _cameraController = nullptr;

 private:
  // Screen pixels to viewport fractions: through the game camera when there is one,
  // else over the whole screen (the same thing for a full-screen camera).
  engine::Vector2 ToViewport(engine::Vector2 screen) const;

  engine::Vector2 direction_{};
};

}  // namespace game
