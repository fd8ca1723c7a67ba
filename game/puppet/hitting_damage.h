/*
 * Stores owner, amount and cause at construction and returns them through the IDamageData getters.
 */
#pragma once
// The damage record dealt by hits.
#include "game/puppet/i_damage_data.h"

namespace game {

class HittingDamage : public IDamageData {
 public:
  // The enum is written with its full scope because the method of the same name hides it inside
  // the class.
  HittingDamage(PlayerControl* owner, float damageValue, ::game::DamageSource source)
      : damageOwner(owner), damageSource(source), damage(damageValue) {}

  float Damage() const override { return damage; }
  PlayerControl* DamageOwner() const override { return damageOwner; }
  ::game::DamageSource DamageSource() const override { return damageSource; }

  // A plain pointer that the record does not own.
  PlayerControl* damageOwner;
  ::game::DamageSource damageSource;
  float damage;
};

}  // namespace game
