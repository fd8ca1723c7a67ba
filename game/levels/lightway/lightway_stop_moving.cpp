/*
 * Zeroes the hub's move vector once, on start and before the base start; later ticks do not write
 * it again.
 */
#include "game/levels/lightway/lightway_stop_moving.h"

#include "game/actions/exposed.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void LightwayStopMoving::describe(engine::TypeBuilder<LightwayStopMoving>& t) {
  Exposed::Field(t, "inObject", &LightwayStopMoving::inObject);
}

TransitionPtr LightwayStopMoving::OnStart() {
  PuppetHub(*this).SetMoveVector(engine::Vector2::zero());
  return ActorAction::OnStart();
}

}  // namespace game
