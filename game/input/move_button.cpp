/*
 * Plays one press of the piece per contact, with _isInProgress as the lock between the collision
 * handler and the tween's completion.
 */
#include "game/input/move_button.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_helpers.h"

namespace game {

void MoveButton::describe(engine::TypeBuilder<MoveButton>& t) {
  t.field("_speed", &MoveButton::_speed);
  t.field("_moveablePiece", &MoveButton::_moveablePiece);
  t.field("_isInProgress", &MoveButton::_isInProgress);
}

void MoveButton::onCollisionEnter(const engine::Collision&) {
  if (_isInProgress || !_moveablePiece) return;
  _isInProgress = true;
  // Two yoyo loops are one trip out and one back, so the lock opens after 2 seconds.
  press_ = engine::tween::moveZ(*_moveablePiece, kPressedZ, kPressSeconds)
               .setLoops(2, engine::LoopType::Yoyo)
               .onComplete([this] { _isInProgress = false; });
}

}  // namespace game
