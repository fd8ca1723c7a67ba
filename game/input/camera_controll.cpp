/*
 * Moves the object by the held arrow keys, scaled by frame time so that speed does not depend on
 * frame rate: 0.02 s at speed 5 gives 0.1 per held axis.
 */
#include "game/input/camera_controll.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace game {

void CameraControll::update() {
  const engine::Input& input = engine::inputOf(world());
  const float dx = input.getKey("Left") ? -1.0f : input.getKey("Right") ? 1.0f : 0.0f;
  const float dz = input.getKey("Down") ? -1.0f : input.getKey("Up") ? 1.0f : 0.0f;
  const float step = world().time().deltaTime() * movementspeed;
  transform().setPosition(transform().position() + engine::Vector3{dx, 0, dz} * step);
}

}  // namespace game
