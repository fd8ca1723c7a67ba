#include "game/actions/wait_for_seconds.h"

#include "engine/core/world.h"

namespace game {

WaitForSeconds::WaitForSeconds(float seconds_) : Transition(TypeKey(), "WaitForSeconds"), seconds(seconds_) {}

void WaitForSeconds::WaitTick() {
  const engine::World* world = engine::World::current();
  WaitTick(world ? world->time().deltaTime() : 0.0f);
}

void WaitForSeconds::WaitTick(float deltaTime) {
  t += deltaTime;
  if (seconds <= t) completed = true;
}

}  // namespace game
