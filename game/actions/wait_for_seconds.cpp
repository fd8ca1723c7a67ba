#include "game/actions/wait_for_seconds.h"

#include <stdexcept>

#include "engine/core/world.h"

namespace game {

WaitForSeconds::WaitForSeconds(float seconds_) : Transition(TypeKey(), "WaitForSeconds"), seconds(seconds_) {}

void WaitForSeconds::WaitTick() {
  // Without a world the wait would never advance: that is a fault, not a long wait.
  const engine::World* world = engine::World::current();
  if (!world) throw std::logic_error("WaitForSeconds: no current world to take the frame time from");
  WaitTick(world->time().deltaTime());
}

void WaitForSeconds::WaitTick(float deltaTime) {
  t += deltaTime;
  if (seconds <= t) completed = true;
}

}  // namespace game
