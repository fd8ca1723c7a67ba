/*
 * Equips a character with a pooled weapon and turns the weapon's state notifications into events.
 * EquipWeapon stores the weapon and registers this armoury as its observer, OnNotify relays the
 * states it reports, and DisposeCurrentWeapon undoes both. PlayerControl has to be set before
 * equipping.
 */
#include "game/combat/actor_armoury.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/combat/i_weapon.h"
#include "game/pools/global_pool.h"
#include "game/pools/mega_pool.h"
#include "game/pools/pool_manager.h"
#include "game/puppet/i_player_control.h"

namespace game {

// The new weapon only replaces the reference, so one already held goes back to the pool through
// DisposeCurrentWeapon before this call.
void ActorArmoury::EquipWeapon(const std::shared_ptr<engine::ObjectTemplate>& weaponPrefab) {
  if (!weaponPrefab) {
    engine::Log::error("ActorArmoury: {0} was given no weapon template", object().name());
    return;
  }
  if (!PlayerControl) {
    engine::Log::error("ActorArmoury: {0} has no character to equip {1}", object().name(), weaponPrefab->path);
    return;
  }
  PoolManager* pool = GlobalPool::Instance(world()).Manager();
  engine::SceneObject& weapon = MegaPool::Instantiate(world(), pool ? &pool->object() : nullptr, weaponPrefab, {},
                                                      engine::Quaternion::identity(), &PlayerControl->transform(), true);
  IWeapon* w = weapon.getComponent<IWeapon>();
  if (!w) {
    engine::Log::error("ActorArmoury: the weapon template {0} has no weapon component", weaponPrefab->path);
    MegaPool::Despawn(&weapon);
    return;
  }
  currentWeapon = weapon;
  weapon.transform().setLocalPosition({});
  weapon.transform().setLocalRotation(engine::Quaternion::identity());
  w->SetOwner(PlayerControl);
  // Removing first keeps a reused weapon that still lists this armoury from notifying it twice.
  w->RemoveObserver(*this);
  w->AddObserver(*this);
  pickedWeapon.raise();
}

IWeapon* ActorArmoury::GetWeapon() const {
  engine::SceneObject* weapon = currentWeapon.get();
  return weapon ? weapon->getComponent<IWeapon>() : nullptr;
}

void ActorArmoury::DisposeCurrentWeapon() {
  if (engine::SceneObject* weapon = currentWeapon.get()) {
    // Unregistering comes before the despawn, so the pooled weapon no longer reports to this
    // armoury.
    if (IWeapon* w = weapon->getComponent<IWeapon>()) w->RemoveObserver(*this);
    MegaPool::Despawn(weapon);
  }
  currentWeapon.reset();
}

void ActorArmoury::Fire() {
  if (IWeapon* w = GetWeapon()) w->Fire();
}

void ActorArmoury::AimTo(engine::Vector3 point, bool value) {
  if (IWeapon* w = GetWeapon()) w->AimTo(point, value);
}

void ActorArmoury::OnNotify(const WeaponStateInfo& info) {
  // The order has to match the values of WeaponState, as the state is the index: value 4 raises
  // weaponFiring.
  WeaponEvent* events[] = {&weaponStartLoading,  &weaponLoading,  &weaponFinishLoading,
                           &weaponStartFiring,   &weaponFiring,   &weaponFinishFiring,
                           &weaponStartEquipping, &weaponEquipping, &weaponFinishEquipping};
  const int index = static_cast<int>(info.weaponState);
  if (index < 0 || index > 8) return;
  events[index]->raise(info.stateTime);
  // Listeners hear the finish before the reload starts. The weapon is looked up after the event,
  // since a listener may have disposed of it.
  if (info.weaponState == WeaponState::FinishEquipping)
    if (IWeapon* w = GetWeapon()) w->Reload();
  if (info.weaponState == WeaponState::FinishFiring) dropWeapon.raise();
}

}  // namespace game
