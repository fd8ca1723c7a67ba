/*
 * Each update turns the object by a step scaled by frame time, for example 0.2 degrees for 0.02 s.
 */
#include "game/levels/lightway/rotate_ui.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

void RotateUI::update() {
  engine::Transform& t = transform();
  const float degrees = kDegreesPerSecond * world().time().deltaTime();
  t.setRotation(t.rotation() * engine::Quaternion::angleAxis(degrees, engine::Vector3::forward()));
}

}  // namespace game
