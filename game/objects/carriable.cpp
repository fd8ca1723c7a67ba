/*
 * Tracks who carries the object and in which hand, and keeps that in step with the character's own
 * record through CarryItem and DropItem.
 */
#include "game/objects/carriable.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/puppet/i_player_control.h"

namespace game {

void Carriable::describe(engine::TypeBuilder<Carriable>& t) {
  t.field("_canBeCarried", &Carriable::_canBeCarried);
  t.field("_carryMotionType", &Carriable::_carryMotionType);
  t.field("_trigger", &Carriable::_trigger);
}

void Carriable::onCreate() {
  if (!_trigger) engine::Log::error("Carriable: {0} has no trigger (_trigger); no character can pick it up", object().name());
  else if (!_trigger->isTrigger())
    engine::Log::error("Carriable: the _trigger of {0} is not a trigger volume; no character can pick it up", object().name());
}

void Carriable::Loadup(IPlayerControl* playerControl) {
  if (!playerControl) return;
  if (playerControl->IsCarrying(UpperBodySide::Left) && playerControl->IsCarrying(UpperBodySide::Right)) return;
  // Set before the events so that their handlers already see the object as carried.
  _playerControl = playerControl;
  OnLoadUp.raise();
  OnLoadUpBy.raise(playerControl);
  // A handler may have filled the hands meanwhile (or dropped this object again).
  if (_playerControl != playerControl) return;
  UpperBodySide hand = UpperBodySide::Left;
  // The left hand is preferred, and both are asked again because a handler may have changed them.
  if (playerControl->IsCarrying(UpperBodySide::Left)) {
    if (playerControl->IsCarrying(UpperBodySide::Right)) {
      _playerControl = nullptr;  // never counted as carried without a hand holding it
      return;
    }
    hand = UpperBodySide::Right;
  }
  // Remembered because Drop must name the same hand to the carrier.
  side = hand;
  playerControl->CarryItem(hand, this, _carryMotionType);
}

void Carriable::Drop() {
  // Raised while the carrier is still set, and also when nobody carries the object.
  OnDrop.raise();
  if (IPlayerControl* carrier = _playerControl) {
    // Cleared before DropItem, so a nested Drop from the carrier cannot call DropItem again.
    _playerControl = nullptr;
    carrier->DropItem(side);
  }
  _playerControl = nullptr;
}

}  // namespace game
