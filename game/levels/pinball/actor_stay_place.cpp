/*
 * Runs two timers in turn: `t` measures the time without steering, then `tDance` the dance before
 * Done.
 */
#include "game/levels/pinball/actor_stay_place.h"

#include "engine/core/world.h"
#include "game/input/input_manager.h"
#include "game/puppet/i_player_control.h"

namespace game {

void ActorStayPlace::describe(engine::TypeBuilder<ActorStayPlace>& t) {
  DescribeStep(t);
  t.inject("_inputManager", &ActorStayPlace::_inputManager);
}

TransitionPtr ActorStayPlace::OnStart() {
  if (!_hooked && _inputManager) {
    Listen(_inputManager, _inputManager->EmitVector, this, &ActorStayPlace::OnVector);
    _hooked = true;
  }
  return ActorAction::OnStart();
}

TransitionPtr ActorStayPlace::Tick() {
  const engine::World* world = engine::World::current();
  // Without a current world no time passes, so neither timer moves.
  const float dt = world ? world->time().deltaTime() : 0.0f;
  t += dt;
  // Once set, the flag holds: steering during the dance resets `t` but does not stop the dance.
  if (t > kStillSeconds) completed = true;
  if (!completed) return nullptr;
  IPlayerControl& puppet = Puppet();
  // Both calls repeat on each tick of the dance, not just at its start.
  puppet.GetUp();
  puppet.PlayState(kDanceState);
  if (tDance <= kDanceSeconds) {
    tDance += dt;
    return nullptr;
  }
  return std::make_shared<Done>(TypeKey::OfInstance(*this), "Finished");
}

}  // namespace game
