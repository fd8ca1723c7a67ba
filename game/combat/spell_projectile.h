#pragma once
// A projectile that flies kinematically in a straight line: the external force gives
// its direction and speed.
#include "game/combat/base_projectile.h"

namespace game {

class SpellProjectile : public BaseProjectile {
 public:
  static void describe(engine::TypeBuilder<SpellProjectile>&) {}

  void SetExternalForce(engine::Vector3 force) override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

  engine::Vector3 forceVector{};
  float externalForce = 0;
};

}  // namespace game
