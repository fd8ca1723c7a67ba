/*
 * Maps a character's hands to their grab joints and sends each request to the joint it concerns.
 * SetModel builds the map and subscribes to the joints; until then queries answer null or false
 * and the setters have nothing to loop over. Enabling and break limits reach the hands mapped at
 * that moment, so they must be set again after a new SetModel.
 */
#include "game/puppet/attach_control.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/objects/attach_to_object.h"
#include "game/puppet/player_control.h"
#include "game/util/not_implemented_error.h"

namespace game {

void AttachControl::describe(engine::TypeBuilder<AttachControl>& t) {
  t.inject("_playerControl", &AttachControl::_playerControl);
}

void AttachControl::Unhook() {
  // Unsubscribes before the map is cleared, since afterwards the old joints could no longer be
  // reached through it and would still call this component.
  for (auto& [hand, ref] : _attachToObjects)
    if (AttachToObject* h = ref.get()) {
      h->OnJointAttachedEvent.unsubscribe(this, &AttachControl::OnAttached);
      h->OnJointBrokeEvent.unsubscribe(this, &AttachControl::OnBroke);
    }
  _attachToObjects.clear();
}

void AttachControl::SetModel(engine::SceneObject& container) {
  Unhook();
  for (AttachToObject* h : container.getComponentsInChildren<AttachToObject>(true)) _attachToObjects[h->GetAttachedHand()] = h;
  // Subscribing waits for the finished map: a hand replaced by a later one in the loop above gets
  // no subscription, which Unhook could not undo.
  for (auto& [hand, ref] : _attachToObjects) {
    ref->OnJointAttachedEvent.subscribe(this, &AttachControl::OnAttached);
    ref->OnJointBrokeEvent.subscribe(this, &AttachControl::OnBroke);
  }
}

// Gives null both for a hand without an entry and for an entry whose reference is empty, so
// callers need one test.
AttachToObject* AttachControl::Hand(AttachedHand hand) const {
  auto it = _attachToObjects.find(hand);
  return it == _attachToObjects.end() ? nullptr : it->second.get();
}

void AttachControl::AttachHandTo(AttachedHand hand, engine::Rigidbody* rigidbody) {
  AttachToObject* h = Hand(hand);
  if (!h) {
    engine::Log::error("AttachControl: {0} has no hand mapped under {1}", object().name(), static_cast<int>(hand));
    return;
  }
  h->Attach(rigidbody);
}

void AttachControl::Detach() { throw NotImplementedError(); }

engine::Rigidbody* AttachControl::GetConnectedBody(AttachedHand hand) const {
  AttachToObject* h = Hand(hand);
  return h ? h->GetConnectedBody() : nullptr;
}

bool AttachControl::IsConnected(AttachedHand hand) const {
  AttachToObject* h = Hand(hand);
  return h && h->IsConnected();
}

void AttachControl::SetAttachEnabled(bool value) {
  for (auto& [hand, ref] : _attachToObjects)
    if (AttachToObject* h = ref.get()) h->setEnabled(value);
}

void AttachControl::SetBreakForce(float force) {
  for (auto& [hand, ref] : _attachToObjects)
    if (AttachToObject* h = ref.get()) h->SetBreakForce(force);
}

void AttachControl::SetBreakTorque(float torque) {
  for (auto& [hand, ref] : _attachToObjects)
    if (AttachToObject* h = ref.get()) h->SetBreakTorque(torque);
}

}  // namespace game
