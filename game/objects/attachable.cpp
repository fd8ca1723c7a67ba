/*
 * Holds on to a hand by raising its joint's break limits to infinity, and lets go by dropping them
 * to almost nothing and disabling the hand for a moment.
 */
#include "game/objects/attachable.h"

#include "engine/input/input.h"
#include "engine/math/math.h"
#include "game/objects/attach_to_object.h"

namespace game {

namespace {
// Takes a Ref because the hand may be destroyed during the wait.
engine::Routine PauseHand(engine::Ref<AttachToObject> hand) {
  if (AttachToObject* h = hand.get()) h->setEnabled(false);
  co_await engine::seconds(0.2f);
  if (AttachToObject* h = hand.get()) h->setEnabled(true);
}
}  // namespace

void Attachable::OnAttach(AttachToObject& attachToObject) {
  if (engine::Collider* zone = _zoneTriggerCollider.get()) zone->setEnabled(false);
  // The old hand must go before the new one is stored, since Release calls OnBreak, which clears
  // `_attachToObject`.
  if (AttachToObject* previous = _attachToObject.get(); previous && previous != &attachToObject) Release(*previous);
  _attachToObject = attachToObject;
  attachToObject.SetBreakForce(engine::kInfinity);
  attachToObject.SetBreakTorque(engine::kInfinity);
}

void Attachable::OnBreak() {
  if (engine::Collider* zone = _zoneTriggerCollider.get()) zone->setEnabled(true);
  _attachToObject.reset();
}

void Attachable::update() {
  AttachToObject* hand = _attachToObject.get();
  if (hand && !engine::inputOf(world()).pointerHeld()) Release(*hand);
}

void Attachable::Release(AttachToObject& hand) {
  hand.SetBreakForce(0.001f);
  hand.SetBreakTorque(0.001f);
  OnBreak();
  startRoutine(PauseHand(engine::Ref<AttachToObject>(hand)));
}

}  // namespace game
