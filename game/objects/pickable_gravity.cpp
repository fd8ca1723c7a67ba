/*
 * Waits out a delay, then latches a pull once the main player is close and moves the object
 * towards the body centre with growing speed. Reset clears the delay, latch and speed together, so
 * a reused object starts afresh.
 */
#include "game/objects/pickable_gravity.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/composition/players_manager.h"
#include "game/puppet/i_player_control.h"

namespace game {

void PickableGravity::describe(engine::TypeBuilder<PickableGravity>& t) {
  // The registry lives in the combat scene; a pick-up made outside a scene context finds it by instance.
  t.inject("_playersManager", &PickableGravity::_playersManager, /*optional*/ true);
  t.field("distanceForGravity", &PickableGravity::distanceForGravity);
  t.field("delayBeforeGravity", &PickableGravity::delayBeforeGravity);
}

void PickableGravity::Reset() {
  gravity = false;
  timeFromStart = 0;
  speed = 0;
}

void PickableGravity::update() {
  const float dt = world().time().deltaTime();
  timeFromStart += dt;
  if (timeFromStart <= delayBeforeGravity) return;
  if (!_playersManager) _playersManager = PlayersManager::Instance();
  if (!_playersManager || _playersManager->mainPlayer.empty() || !_playersManager->mainPlayer.front()) return;
  const engine::Vector3 centre = _playersManager->mainPlayer.front()->GetBodyCenter();
  const engine::Vector3 here = transform().position();
  // The flag is set here but not cleared, so a player who moves out of range is still followed.
  if ((centre - here).length() < distanceForGravity) gravity = true;
  if (!gravity) return;
  // Speed gains 1 per pulling frame: on the tenth it is 10, and a 0.02 s frame moves the object
  // 0.2.
  speed += 1;
  const engine::Vector3 to = centre - here;
  const float step = speed * dt;
  const float distance = to.length();
  // A step that would reach or pass the centre lands on it, which prevents overshooting.
  transform().setPosition(distance <= step || distance == 0 ? centre : here + to * (step / distance));
}

}  // namespace game
