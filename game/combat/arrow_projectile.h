#pragma once
// An arrow: on a hit it stops, goes back to its pool (unless `dontDestroyOnHit`) and
// damages what it hit.
#include "game/combat/base_projectile.h"

namespace game {

class ArrowProjectile : public BaseProjectile {
 public:
  static void describe(engine::TypeBuilder<ArrowProjectile>& t) {
    t.field("dontDestroyOnHit", &ArrowProjectile::dontDestroyOnHit);
  }

  void onEnable() override;
  void OnContact(const engine::Collision& collision) override;
  void Penetrate(const engine::Collision& collision);

  bool dontDestroyOnHit = false;
};

}  // namespace game
