/*
 * Forwards spawning, pre-spawning and despawning to its HashPooling, which holds the sets.
 * DespawnPools is a routine that empties the active sets over several frames, and update copies
 * the set sizes of one template into the two described counters.
 */
#include "game/pools/pool_manager.h"

#include <vector>

#include "engine/core/scene_object.h"

namespace game {

void PoolManager::describe(engine::TypeBuilder<PoolManager>& t) {
  t.field("active_pool", &PoolManager::active_pool);
  t.field("deactive_pool", &PoolManager::deactive_pool);
}

engine::SceneObject& PoolManager::Spawn(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                                        engine::Quaternion rotation, engine::Transform* parent, bool pullFromRoot) {
  return hashPooling.Spawn(prefab, position, rotation, parent, pullFromRoot);
}

engine::SceneObject& PoolManager::PreSpawn(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Transform* parent) {
  return hashPooling.PreSpawn(prefab, position, rotation, parent);
}

engine::SceneObject& PoolManager::Despawn(engine::SceneObject& obj) { return hashPooling.Despawn(obj); }

engine::Routine PoolManager::DespawnPools() {
  // The maps stay unset until the first Init, so an unused manager has nothing to take back.
  if (!hashPooling.ActivePools || !hashPooling.DeactivePools) co_return;
  // Fixes the list of templates up front: one first spawned while the routine waits for a frame is
  // not visited in this run.
  std::vector<const engine::ObjectTemplate*> keys;
  for (const auto& [key, pool] : *hashPooling.ActivePools) keys.push_back(key);
  for (const engine::ObjectTemplate* key : keys) {
    HashPool& active = (*hashPooling.ActivePools)[key];
    HashPool& inactive = (*hashPooling.DeactivePools)[key];
    active.Prune();
    // Unlike Despawn, this leaves each instance under its current parent.
    for (const engine::Ref<engine::SceneObject>& instance : active.buffer)
      if (instance) inactive.Add(*instance);
    inactive.Prune();
    for (const engine::Ref<engine::SceneObject>& instance : inactive.buffer)
      if (instance) instance->setActive(false);
    active.buffer.clear();
    active.instanceCount = 0;
    co_await engine::nextFrame();
  }
}

void PoolManager::update() {
  auto count = [](const std::optional<HashPooling::PoolMap>& pools) {
    // The map is ordered by template address, so its first entry is the lowest address, not the
    // template spawned first.
    return pools && !pools->empty() ? static_cast<int>(pools->begin()->second.buffer.size()) : 0;
  };
  active_pool = count(hashPooling.ActivePools);
  deactive_pool = count(hashPooling.DeactivePools);
}

}  // namespace game
