#include "game/composition/player.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace game {

void Player::update() {
  const engine::Input* input = world().system<engine::Input>();
  if (!input) return;
  float x = 0;
  float z = 0;
  if (input->getKey("A")) x = -1;
  else if (input->getKey("D")) x = 1;
  if (input->getKey("S")) z = -1;
  else if (input->getKey("W")) z = 1;
  const float step = world().time().deltaTime() * movementspeed;
  transform().translate(engine::Vector3{x, 0, z} * step, false);
}

}  // namespace game
