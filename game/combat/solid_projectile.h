#pragma once
// A projectile that damages only the first thing it touches, then switches itself off.
#include "game/combat/base_projectile.h"

namespace game {

class SolidProjectile : public BaseProjectile {
 public:
  static void describe(engine::TypeBuilder<SolidProjectile>&) {}
  void OnContact(const engine::Collision& collision) override;
};

}  // namespace game
