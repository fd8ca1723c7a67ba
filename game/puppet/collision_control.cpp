/*
 * Gathers the colliders of a character model and turns their contacts into events and damage.
 * SetModel fills the collider list that the switching, layer, centre and ignore methods work on,
 * so it has to come first. Contacts arrive through the binder methods, which pass them to the
 * handlers; these raise the general event before looking for pickups, carriables or something to
 * damage. Incoming damage and impulses are only passed on as events.
 */
#include "game/puppet/collision_control.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/objects/i_carriable.h"
#include "game/objects/i_pickable.h"
#include "game/puppet/hitting_damage.h"
#include "game/puppet/picked_data.h"
#include "game/puppet/player_control.h"
#include "game/puppet/ragdoll_impulse_data.h"

namespace game {

// The owner is copied from _playerControl at this moment, so that field must be set beforehand.
void CollisionControl::SetModel(engine::Transform& model) {
  _colliders.clear();
  for (engine::Collider* c : model.object().getComponentsInChildren<engine::Collider>(true)) _colliders.emplace_back(c);
  damage = 100;
  owner = _playerControl;
}

std::vector<engine::Collider*> CollisionControl::Colliders() const {
  std::vector<engine::Collider*> out;
  out.reserve(_colliders.size());
  for (const auto& c : _colliders)
    if (engine::Collider* live = c.get()) out.push_back(live);
  return out;
}

void CollisionControl::Enable() {
  if (auto* body = object().getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
  for (engine::Collider* c : Colliders()) c->setEnabled(true);
}

void CollisionControl::Disable() {
  // The hub object may carry no body of its own; the colliders go off regardless.
  if (auto* body = object().getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
  for (engine::Collider* c : Colliders()) c->setEnabled(false);
}

// Each collider counts equally whatever its size: bounds centred at heights 0 and 2 give a centre
// at 1.
engine::Vector3 CollisionControl::GetWorldCenter() const {
  const std::vector<engine::Collider*> colliders = Colliders();
  // Without colliders there is no body to measure; the component's own place stands in.
  if (colliders.empty()) return transform().position();
  engine::Vector3 sum{};
  for (engine::Collider* c : colliders) sum = sum + c->bounds().center;
  return sum / static_cast<float>(colliders.size());
}

void CollisionControl::SetLayer(std::string_view layer) {
  for (engine::Collider* c : Colliders()) c->object().setLayer(layer);
}

// Only the colliders held now are paired with the given one; a model set later needs the call
// again.
void CollisionControl::IgnoreCollision(engine::Collider& collider, bool value) {
  const std::vector<engine::Collider*> colliders = Colliders();
  if (colliders.empty()) {
    engine::Log::error("CollisionControl: IgnoreCollision on {0} before the model has colliders", object().name());
    return;
  }
  for (engine::Collider* own : colliders)
    if (own != &collider) engine::Physics::ignoreCollision(*own, collider, value);
}

// The colliders are forgotten, not switched off. Afterwards GetWorldCenter falls back to the
// component's position and IgnoreCollision logs an error.
void CollisionControl::Dispose() { _colliders.clear(); }

void CollisionControl::OnTriggerEnterBinder(engine::SceneObject&, engine::Collider& collider) { OnTriggerEnter(collider); }

void CollisionControl::OnTriggerStayBinder(engine::SceneObject&, engine::Collider& collider) { OnTriggerStay(collider); }

void CollisionControl::OnCollisionEnterBinder(engine::SceneObject&, const engine::Collision& collision) {
  OnCollisionEnter(collision);
}

void CollisionControl::OnTriggerEnter(engine::Collider& other) {
  // A subscriber may destroy the touched object, so this reference is checked after an event
  // before the collider is used again.
  engine::Ref<engine::Collider> alive(other);
  OnTriggerEnterEvent.raise(other);
  if (!alive) return;
  engine::SceneObject& touched = other.object();

  // An object with several colliders is reported once while it is in the list. With no subscriber
  // it is not listed either, so a later touch can still report it.
  if (touched.getComponent<IPickable>() && !OnObjectPicked.empty() &&
      std::find(pickedThisStep_.begin(), pickedThisStep_.end(), &touched) == pickedThisStep_.end()) {
    // Listed before the event, so a contact arising inside a subscriber does not report the same
    // object twice.
    pickedThisStep_.emplace_back(touched);
    OnObjectPicked.raise(PickedData{&touched});
    if (!alive) return;
  }

  if (ICarriable* carriable = touched.getComponent<ICarriable>();
      carriable && !carriable->IsCarried() && carriable->GetCanBeCarried())
    OnCarriableFound.raise(carriable);

  engine::Rigidbody* body = other.attachedRigidbody();
  if (!body || damage <= 0) return;
  // The player and damage components are looked up on the body's object, since the touched
  // collider may sit on a limb below it; the layer test further down uses the touched object
  // itself.
  if (!body->object().getComponent<PlayerControl>()) return;
  IDamageable* target = body->object().getComponent<IDamageable>();
  if (!target) return;
  if (touched.layer() != engine::Layers::nameToLayer("Character")) return;
  DealDamage(*target);
}

void CollisionControl::OnTriggerStay(engine::Collider& other) { OnTriggerStayEvent.raise(other); }

// Solid contacts damage any object with an IDamageable, without the player and layer tests of the
// trigger path.
void CollisionControl::OnCollisionEnter(const engine::Collision& collision) {
  OnCollisionEnterEvent.raise(collision);
  engine::SceneObject* touched = collision.object.get();
  if (!touched || damage <= 0) return;
  if (IDamageable* target = touched->getComponent<IDamageable>()) DealDamage(*target);
}

// The record lives only for the duration of the call, so a receiver must copy what it wants to
// keep.
void CollisionControl::DealDamage(IDamageable& target) {
  const HittingDamage record(object().getComponent<PlayerControl>(), damage, DamageSource::Weapon);
  target.RecieveDamage(record);
}

void CollisionControl::RecieveDamage(const IDamageData& damageData) { PlayerRecieveDamaged.raise(damageData); }

void CollisionControl::ReceiveRagdollImpulse(const RagdollImpulseData& data) { PlayerRecieveRagdollImpulse.raise(data); }

}  // namespace game
