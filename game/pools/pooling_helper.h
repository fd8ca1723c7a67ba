#pragma once
// Fills the nearest pool manager (on its own object or a parent) with inactive
// instances before the first frame, so that the first spawns create nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/pools/pool_object.h"

namespace game {

class PoolManager;

class PoolingHelper : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<PoolingHelper>& t) { t.field("poolObjects", &PoolingHelper::poolObjects); }

  void onStart() override;

  std::vector<PoolObject> poolObjects;
  engine::Ref<PoolManager> _poolManager;
};

}  // namespace game
