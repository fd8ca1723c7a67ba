#pragma once
// The phases a weapon reports to its armoury.
#include <cstdint>

namespace game {

enum class WeaponState : int32_t {
  StartLoading = 0,
  Loading = 1,
  FinishLoading = 2,
  StartFiring = 3,
  Firing = 4,
  FinishFiring = 5,
  StartEquipping = 6,
  Equipping = 7,
  FinishEquipping = 8,
};

}  // namespace game
