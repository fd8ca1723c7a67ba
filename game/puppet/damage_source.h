/*
 * Names the cause carried by a damage record, with explicitly fixed numbers.
 */
#pragma once
#include <cstdint>

namespace game {

enum class DamageSource : int32_t { Weapon = 0, Spell = 1, Collision = 2, PlayerCollision = 3, Explosion = 4 };

}  // namespace game
