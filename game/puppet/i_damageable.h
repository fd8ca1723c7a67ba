#pragma once
#include "game/puppet/i_damage_data.h"

namespace game {

// Something that takes damage records.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual void RecieveDamage(const IDamageData& damageData) = 0;
};

}  // namespace game
