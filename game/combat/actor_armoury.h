#pragma once
// Every actor's armoury: spawns a weapon template through the pools under its
// character, fires and aims it, and relays the weapon's state notifications as events.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/combat/i_actor_armoury.h"
#include "game/combat/i_weapon_observer.h"

namespace game {

class IWeapon;

class ActorArmoury : public engine::Component, public IActorArmoury, public IWeaponObserver {
 public:
  using WeaponEvent = engine::Event<float>;
  using WeaponManagerEvent = engine::Event<>;

  static void describe(engine::TypeBuilder<ActorArmoury>&) {}

  IPlayerControl* GetPlayerControl() const override { return PlayerControl; }
  void SetPlayerControl(IPlayerControl* value) override { PlayerControl = value; }
  // A template without a weapon component, or an armoury without a character, writes
  // one error line naming it and equips nothing.
  void EquipWeapon(const std::shared_ptr<engine::ObjectTemplate>& weaponPrefab) override;
  void DisposeCurrentWeapon() override;
  void Fire() override;
  void AimTo(engine::Vector3 point, bool value);
  IWeapon* GetWeapon() const;
  void AnimationEventShoot() { Fire(); }
  void OnNotify(const WeaponStateInfo& info) override;

  engine::Ref<engine::SceneObject> currentWeapon;
  WeaponEvent weaponStartLoading, weaponLoading, weaponFinishLoading;
  WeaponEvent weaponStartFiring, weaponFiring, weaponFinishFiring;
  WeaponEvent weaponStartEquipping, weaponEquipping, weaponFinishEquipping;
  WeaponManagerEvent pickedWeapon, changeWeapon, dropWeapon;
  IPlayerControl* PlayerControl = nullptr;
};

}  // namespace game
