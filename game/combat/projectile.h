#pragma once
// What a launcher throws: the projectile template, its muzzle flare and the range of
// the launch force (newtons, applied for one physics step).
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/type_registry.h"

namespace game {

struct projectile {
  static void describe(engine::TypeBuilder<projectile>& t) {
    t.field("name", &projectile::name);
    t.field("prefab", &projectile::prefab);
    t.field("muzzleFlare", &projectile::muzzleFlare);
    t.field("min", &projectile::min);
    t.field("max", &projectile::max);
  }

  std::string name;
  std::shared_ptr<engine::ObjectTemplate> prefab;
  std::shared_ptr<engine::ObjectTemplate> muzzleFlare;
  float min = 0;
  float max = 0;
};

}  // namespace game
