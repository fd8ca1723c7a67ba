#pragma once
// Hears a weapon's state notifications (the armoury does).
#include "game/combat/weapon_state_info.h"

namespace game {

class IWeaponObserver {
 public:
  virtual ~IWeaponObserver() = default;
  virtual void OnNotify(const WeaponStateInfo& info) = 0;
};

}  // namespace game
