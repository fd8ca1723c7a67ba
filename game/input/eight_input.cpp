#include "game/input/eight_input.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/camera/camera_controller.h"
#include "game/input/smoothed_direction.h"

namespace game {

void EightInput::describe(engine::TypeBuilder<EightInput>& t) {
  t.field("sensitive", &EightInput::sensitive);
  // Optional so that the strategy still steers (over the whole screen) in a scene
  // without a camera rig.
  t.inject("_cameraController", &EightInput::_cameraController, /*optional*/ true);
}

engine::Vector2 EightInput::ToViewport(engine::Vector2 screen) const {
  engine::Camera* camera = _cameraController ? _cameraController->Camera.get() : nullptr;
  if (camera) {
    const engine::Vector3 v = camera->screenToViewportPoint({screen.x, screen.y, 0});
    return {v.x, v.y};
  }
  const engine::Vector2 size = engine::inputOf(world()).screenSize();
  return {screen.x / size.x, screen.y / size.y};
}

engine::Vector2 EightInput::GetDirection(engine::Vector2 newPos, engine::Vector2 previousPos) {
  direction_ = SmoothDirection(direction_, newPos - previousPos, sensitive);
  return ToViewport(newPos) - ToViewport(previousPos);
}

}  // namespace game
