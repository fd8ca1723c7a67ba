#pragma once
// The character's collision component, on the hub's root object. It knows every
// collider of the model, raises the body parts' contacts and trigger volumes as
// character events (trigger entered or stayed in, contact begun, pick-up touched,
// carriable found), takes damage records (IDamageable) and deals a fixed damage to
// characters its body parts touch.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "game/puppet/i_collision_control.h"
#include "game/puppet/i_damageable.h"
#include "game/puppet/i_damaging.h"
#include "game/puppet/i_physical.h"

namespace game {

class PlayerControl;

class CollisionControl : public engine::Component,
                         public ICollisionControl,
                         public IDamageable,
                         public IDamaging,
                         public IPhysical {
 public:
  static void describe(engine::TypeBuilder<CollisionControl>& t) {
    t.inject("_playerControl", &CollisionControl::_playerControl, true);
  }

  void SetModel(engine::Transform& model) override;
  // The body on the component's object simulated again and every collider on.
  void Enable();
  void Disable() override;
  engine::Vector3 GetWorldCenter() const override;
  void SetLayer(std::string_view layer) override;
  std::vector<engine::Collider*> Colliders() const override;
  engine::SceneObject& GetGameObject() const override { return object(); }
  void IgnoreCollision(engine::Collider& collider, bool value) override;
  // Forgets the colliders of the model.
  void Dispose() override;
  void OnTriggerEnterBinder(engine::SceneObject& obj, engine::Collider& collider) override;
  void OnTriggerStayBinder(engine::SceneObject& obj, engine::Collider& collider) override;
  void OnCollisionEnterBinder(engine::SceneObject& obj, const engine::Collision& collision) override;

  void RecieveDamage(const IDamageData& damageData) override;
  void ReceiveRagdollImpulse(const RagdollImpulseData& data) override;

  IPlayerControl* Owner() const override { return owner; }
  void SetOwner(IPlayerControl* value) override { owner = value; }
  int Power() const override { return power; }
  float Damage() const override { return damage; }

  // The handlers behind the binder entry points.
  void OnTriggerEnter(engine::Collider& other);
  void OnTriggerStay(engine::Collider& other);
  void OnCollisionEnter(const engine::Collision& collision);

  // Forgets the pick-ups reported in the last physics step.
  void fixedUpdate() override { pickedThisStep_.clear(); }

  std::vector<engine::Ref<engine::Collider>> _colliders;
  PlayerControl* _playerControl = nullptr;
  IPlayerControl* owner = nullptr;
  int power = 0;
  float damage = 0;

 private:
  void DealDamage(IDamageable& target);
  // Several body parts may enter one pick-up's trigger in the same step; it counts once.
  std::vector<engine::Ref<engine::SceneObject>> pickedThisStep_;
};

}  // namespace game
