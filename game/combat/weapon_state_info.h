#pragma once
// One weapon state notification: the state and how long it lasts (seconds).
#include "game/combat/weapon_state.h"

namespace game {

struct WeaponStateInfo {
  WeaponState weaponState = WeaponState::StartLoading;
  float stateTime = 0;
};

}  // namespace game
