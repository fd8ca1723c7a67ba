#pragma once
// A weapon an armoury equips and fires; it notifies its observers of its states.
#include "engine/math/math.h"

namespace game {

class IPlayerControl;
class IWeaponObserver;
struct WeaponStateInfo;

class IWeapon {
 public:
  virtual ~IWeapon() = default;
  virtual IPlayerControl* GetOwner() const = 0;
  virtual void SetOwner(IPlayerControl* owner) = 0;
  virtual void Fire() = 0;
  virtual void Reload() = 0;
  virtual void SetFire(bool value) = 0;
  virtual void AimTo(engine::Vector3 point, bool value) = 0;

  virtual void AddObserver(IWeaponObserver& observer) = 0;
  virtual void RemoveObserver(IWeaponObserver& observer) = 0;
  virtual void NotifyObserver(const WeaponStateInfo& info) = 0;
};

}  // namespace game
