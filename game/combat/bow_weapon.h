#pragma once
// A bow: fires through the projectile launcher on its own object. A bow template
// without a launcher writes one error line naming it and fires nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/combat/i_weapon.h"

namespace game {

class IProjectileActor;

class BowWeapon : public engine::Component, public IWeapon {
 public:
  static void describe(engine::TypeBuilder<BowWeapon>& t);

  IPlayerControl* GetOwner() const override { return _owner; }
  void SetOwner(IPlayerControl* owner) override;
  void Fire() override;
  void Reload() override;
  void SetFire(bool value) override;
  void AimTo(engine::Vector3 point, bool value) override;
  void AddObserver(IWeaponObserver& observer) override;
  void RemoveObserver(IWeaponObserver& observer) override;
  void NotifyObserver(const WeaponStateInfo& info) override;
  // An impulse of `force` along `direction` on the bow's own body.
  void AddForce(engine::Vector3 direction, float force);

  void onStart() override;
  // The Space key holds the launcher's fire flag.
  void update() override;

  std::vector<IWeaponObserver*> observers;
  engine::RoutineHandle fireCoroutine{};
  engine::RoutineHandle loadingCoroutine{};
  IProjectileActor* projectileActor = nullptr;
  float fireTime = 0;
  float loadingTime = 0;
  float equippTime = 0;
  IPlayerControl* _owner = nullptr;

 private:
  IProjectileActor* Launcher();
  bool reported_ = false;
};

}  // namespace game
