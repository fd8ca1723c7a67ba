#pragma once
// A template the pre-spawning helper fills a pool with. Only `Prefab` and
// `PrespawnNumber` are read.
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/type_registry.h"

namespace game {

struct PoolObject {
  static void describe(engine::TypeBuilder<PoolObject>& t) {
    t.field("name", &PoolObject::name);
    t.field("Prefab", &PoolObject::Prefab);
    t.field("SpawnRate", &PoolObject::SpawnRate);
    t.field("SpawnNumber", &PoolObject::SpawnNumber);
    t.field("PrespawnNumber", &PoolObject::PrespawnNumber);
  }

  std::string name;
  std::shared_ptr<engine::ObjectTemplate> Prefab;
  int SpawnRate = 0;
  int SpawnNumber = 0;
  int PrespawnNumber = 0;
};

}  // namespace game
