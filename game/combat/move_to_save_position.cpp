/*
 * Moves a bot off a collapsing tile. OnStart subscribes to the puppet's trigger-stay event, whose
 * handler picks a target tile, sets the move vector and sets the run time. Tick compares the time
 * since OnStart with that run time and then changes to HoldAction, which stops the movement.
 */
#include "game/combat/move_to_save_position.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/combat/hold_action.h"
#include "game/levels/tiles/tile.h"
#include "game/levels/tiles/tiles_creator.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void MoveToSavePosition::describe(engine::TypeBuilder<MoveToSavePosition>& t) {
  Exposed::Field(t, "inObject", &MoveToSavePosition::inObject);
}

TransitionPtr MoveToSavePosition::OnStart() {
  IPlayerControl& hub = PuppetHub(*this);
  hub.SetMoveVector(engine::Vector2::zero());
  _isRunNow = false;
  _timeRun = 0;
  _timer = 0;
  _target.reset();
  // Drops a subscription left from an earlier start, so the handler is not registered twice.
  Unsubscribe();
  hub.PlayerOnTriggerStayEvent.subscribe(this, &MoveToSavePosition::OnTriggerStay);
  _subscribed = &hub;
  return ActorAction::OnStart();
}

void MoveToSavePosition::Unsubscribe() {
  if (_subscribed) _subscribed->PlayerOnTriggerStayEvent.unsubscribe(this, &MoveToSavePosition::OnTriggerStay);
  // Clearing the pointer makes a second call harmless, as when OnEnd follows the unsubscribe in
  // Tick.
  _subscribed = nullptr;
}

TransitionPtr MoveToSavePosition::OnEnd() {
  Unsubscribe();
  return ActorAction::OnEnd();
}

void MoveToSavePosition::OnTriggerStay(engine::Collider& collider) {
  if (_isRunNow) return;
  const Tile* under = collider.object().getComponentInParent<Tile>(true);
  if (!under || !under->isExecuteNow) return;
  // Set before the search, so there is one search per start even if it finds no tile; _timeRun
  // then stays 0 and Tick ends the step.
  _isRunNow = true;
  const std::vector<engine::Ref<Tile>>& tiles = TilesCreator::tilesList;
  engine::Random& random = engine::World::current()->random();
  Tile* safe = nullptr;
  // At most as many picks as there are tiles; with every pick collapsing, no run.
  for (size_t pick = 0; pick < tiles.size() && !safe; ++pick) {
    // Picks are independent and may repeat: three tiles give up to three draws, possibly of the
    // same tile.
    Tile* candidate = tiles[static_cast<size_t>(random.range(0, static_cast<int>(tiles.size())))].get();
    if (candidate && !candidate->isExecuteNow) safe = candidate;
  }
  if (!safe) return;
  _target = safe;
  IPlayerControl& hub = PuppetHub(*this);
  const engine::Vector3 body = hub.GetBodyCenter();
  const engine::Vector3 to = safe->position - body;
  // A distance of 6 gives 1.8 s, while exactly 5 still gives 1 s.
  _timeRun = engine::distance(safe->position, body) > kFarDistance ? kFarRunSeconds : kNearRunSeconds;
  const engine::Vector2 flat{to.x, to.z};
  // Height is left out of the direction; a tile straight above or below gives zero length, which
  // cannot be normalized.
  hub.SetMoveVector(flat.length() > 0 ? flat.normalized() : engine::Vector2::zero());
}

TransitionPtr MoveToSavePosition::Tick() {
  _timer += engine::World::current()->time().deltaTime();
  // _timeRun is 0 until a run begins, so without one the first Tick with a positive frame time
  // ends the step.
  if (_timer > _timeRun) {
    Unsubscribe();
    _timeRun = 0;
    return ChangeTo::Make<HoldAction>("timer left");
  }
  return ActorAction::Tick();
}

}  // namespace game
