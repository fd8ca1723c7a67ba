/*
 * Counts hole entries against a timer that each entry restarts, while the lever's `completed` flag
 * controls letting go and the end hooks.
 */
#include "game/levels/falling/actor_mad_falling.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/puppet/i_player_control.h"

namespace game {

TransitionPtr ActorMadFalling::OnStart() {
  Hook();
  Hang();
  Grip();
  completed = false;
  return ActorAction::OnStart();
}

void ActorMadFalling::OnHole() {
  _watchHole = false;
  OnStart();
  falling = true;
  IPlayerControl& puppet = Puppet();
  puppet.KnockOut(std::numeric_limits<float>::infinity());
  puppet.SetMaintainHeight(false);
  fallingTimer = 0;
  numberOfFalls += 1;
  engine::Log::info("Falls: {0}", numberOfFalls);
}

TransitionPtr ActorMadFalling::Tick() {
  const engine::World* world = engine::World::current();
  fallingTimer += world ? world->time().deltaTime() : 0.0f;
  // The timer runs on after a reset, so the count stays at 0 until the next entry makes it 1.
  if (fallingTimer > kResetAfter) {
    numberOfFalls = 0;
    engine::Log::info("Falls RESET: {0}", numberOfFalls);
  }
  if (!completed) return nullptr;
  LetGo(kFallingLimit);
  // Entries at 0, 3 and 6 s give a count of 3. OnHole has cleared `completed` through OnStart, so
  // the hooks still wait for another throw of the lever.
  if (numberOfFalls > 2) RaiseEndHooks();
  return nullptr;
}

}  // namespace game
