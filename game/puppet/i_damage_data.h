#pragma once
// A damage record: how much, dealt by which character, from what kind of source.
#include "game/puppet/damage_source.h"

namespace game {

class PlayerControl;

class IDamageData {
 public:
  virtual ~IDamageData() = default;
  virtual float Damage() const = 0;
  virtual PlayerControl* DamageOwner() const = 0;
  virtual ::game::DamageSource DamageSource() const = 0;
};

}  // namespace game
