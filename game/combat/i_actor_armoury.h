#pragma once
// An actor's armoury: equips one weapon at a time from a template and fires it.
#include <memory>

#include "engine/core/assets.h"

namespace game {

class IPlayerControl;

class IActorArmoury {
 public:
  virtual ~IActorArmoury() = default;
  virtual IPlayerControl* GetPlayerControl() const = 0;
  virtual void SetPlayerControl(IPlayerControl* value) = 0;
  virtual void EquipWeapon(const std::shared_ptr<engine::ObjectTemplate>& weaponPrefab) = 0;
  virtual void DisposeCurrentWeapon() = 0;
  virtual void Fire() = 0;
};

}  // namespace game
