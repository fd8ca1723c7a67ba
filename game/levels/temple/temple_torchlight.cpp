/*
 * Controls when a prop can be carried and how its body behaves meanwhile. onCreate locks the
 * carriable and subscribes to its events, Detach unlocks it after a shake, and from then on the
 * OnLoadUp and OnDrop handlers switch the body and the collisions with the carrier.
 */
#include "game/levels/temple/temple_torchlight.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween_helpers.h"
#include "game/objects/i_carriable.h"
#include "game/puppet/i_player_control.h"

namespace game {

void TempleTorchlight::onCreate() {
  _carriable = object().getComponent<ICarriable>();
  // Without a carriable nothing is subscribed, and the methods that can still be called check the
  // pointer.
  if (!_carriable) {
    engine::Log::error("TempleTorchlight: {0} has no Carriable; it can never be taken", object().name());
    return;
  }
  _carriable->SetCanBeCarried(false);
  _carriable->OnLoadUp.subscribe(this, &TempleTorchlight::OnLoadUp);
  _carriable->OnDrop.subscribe(this, &TempleTorchlight::OnDrop);
  if (engine::Collider* trigger = _carriable->TriggerCollider()) trigger->setEnabled(false);
}

void TempleTorchlight::onDestroy() {
  // The carriable lives on the same object and goes with it; unsubscribing keeps a
  // carriable destroyed later from calling into this one.
  if (!_carriable) return;
  _carriable->OnLoadUp.unsubscribe(this, &TempleTorchlight::OnLoadUp);
  _carriable->OnDrop.unsubscribe(this, &TempleTorchlight::OnDrop);
}

void TempleTorchlight::Detach(float time, float strength) {
  // The prop may be destroyed during the shake, so the callback goes through a Ref rather than
  // this.
  engine::Ref<TempleTorchlight> self(this);
  engine::tween::shakePosition(transform(), time, engine::Vector3::one() * strength, kVibrato, kRandomness, true)
      .onComplete([self] {
        TempleTorchlight* torch = self.get();
        if (!torch) return;
        // Set before the carriable is checked, so Loose becomes true even for a prop that cannot
        // be carried.
        torch->loose_ = true;
        torch->SetKinematic(false);
        if (!torch->_carriable) return;
        if (engine::Collider* trigger = torch->_carriable->TriggerCollider()) trigger->setEnabled(true);
        torch->_carriable->SetCanBeCarried(true);
      });
}

void TempleTorchlight::Drop() {
  if (_carriable) _carriable->Drop();
}

// Changes just the carriable's flag; the trigger volume stays as it is, whereas the end of Detach
// switches both on.
void TempleTorchlight::EnableCarry(bool value) {
  if (_carriable) _carriable->SetCanBeCarried(value);
}

void TempleTorchlight::OnLoadUp() {
  SetKinematic(true);
  IgnoreCarrier(true);
  // Raised last, so listeners see the body kinematic and the carrier's collisions already handled.
  OnLoadUpEvent.raise();
}

void TempleTorchlight::OnDrop() {
  SetKinematic(false);
  // No null check is needed, since this handler is subscribed only when onCreate found a
  // carriable.
  if (engine::Collider* trigger = _carriable->TriggerCollider()) trigger->setEnabled(false);
  IgnoreCarrier(false);
}

void TempleTorchlight::SetKinematic(bool value) {
  if (auto* body = object().getComponent<engine::Rigidbody>()) body->setIsKinematic(value);
}

void TempleTorchlight::IgnoreCarrier(bool value) {
  // The carrier is read from the carriable at the time of the call; when it reports none, no
  // collision setting changes.
  IPlayerControl* carrier = _carriable ? _carriable->PlayerControl() : nullptr;
  if (!carrier) return;
  for (engine::Collider* collider : object().getComponentsInChildren<engine::Collider>(true))
    carrier->IgnoreCollision(*collider, value);
}

}  // namespace game
