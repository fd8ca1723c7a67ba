/*
 * Frees the knot as soon as the hold breaks, then keeps the hand's grabbing component off for 0.3
 * s.
 */
#include "game/levels/falling/rope_knot.h"

namespace game {

void RopeKnot::OnBreak() {
  engine::Ref<AttachToObject> hand = _attachToObject;
  _attachToObject.reset();
  if (hand && isActiveAndEnabled()) startRoutine(PauseGrab(hand));
}

engine::Routine RopeKnot::PauseGrab(engine::Ref<AttachToObject> hand) {
  hand->setEnabled(false);
  co_await engine::seconds(kRegrabSeconds);
  // The hand may have been destroyed during the wait.
  if (hand) hand->setEnabled(true);
}

}  // namespace game
