/*
 * Tops up a pool manager at start so that listed templates have at least their wanted number of
 * instances; an entry without a template is logged and skipped.
 */
#include "game/pools/pooling_helper.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/pools/pool_manager.h"

namespace game {

void PoolingHelper::onStart() {
  _poolManager = object().getComponentInParent<PoolManager>(true);
  PoolManager* manager = _poolManager.get();
  if (!manager) {
    engine::Log::error("PoolingHelper: {0} has no PoolManager on itself or a parent", object().name());
    return;
  }
  for (const PoolObject& entry : poolObjects) {
    if (!entry.Prefab) {
      engine::Log::error("PoolingHelper: {0} has a pool entry '{1}' without a Prefab", object().name(), entry.name);
      continue;
    }
    HashPooling& pooling = manager->hashPooling;
    pooling.Init(entry.Prefab);
    // Active and inactive instances both count, after Prune has dropped destroyed ones: with a
    // PrespawnNumber of 5, 1 active and 2 inactive, the loop starts at 3 and adds 2.
    const int count = static_cast<int>((*pooling.ActivePools)[entry.Prefab.get()].Prune() +
                                       (*pooling.DeactivePools)[entry.Prefab.get()].Prune());
    if (count >= entry.PrespawnNumber) continue;
    const std::string holderName = entry.name.empty() ? std::string("Prespawned") : entry.name;
    // The holder becomes the root of the instances made below, so Despawn returns them to it.
    engine::SceneObject& holder = world().createObject(holderName, &object());
    for (int i = count; i < entry.PrespawnNumber; ++i)
      manager->PreSpawn(entry.Prefab, {1, 1, 1}, engine::Quaternion::identity(), &holder.transform());
  }
}

}  // namespace game
