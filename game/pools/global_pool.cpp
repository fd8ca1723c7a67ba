/*
 * Finds or creates the shared pool component of a world and remembers it in a static reference, so
 * that later calls can skip the search.
 */
#include "game/pools/global_pool.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/pools/pool_manager.h"

namespace game {

engine::Ref<GlobalPool> GlobalPool::cached_;

void GlobalPool::describe(engine::TypeBuilder<GlobalPool>& t) { t.field("poolManager", &GlobalPool::poolManager); }

GlobalPool& GlobalPool::Instance(engine::World& world) {
  // The static can outlast a world, so the cached component counts only if it belongs to the world
  // asked for and its object is not destroyed.
  if (GlobalPool* cached = cached_.get(); cached && &cached->world() == &world && !cached->object().destroyed())
    return *cached;
  GlobalPool* found = world.findFirst<GlobalPool>(true);
  if (!found) {
    engine::SceneObject& holder = world.createObject("GlobalPool");
    holder.addComponent<PoolManager>();
    found = &holder.addComponent<GlobalPool>();
  }
  cached_ = found;
  return *found;
}

PoolManager* GlobalPool::Manager() const {
  if (PoolManager* manager = poolManager.get()) return manager;
  return object().getComponent<PoolManager>();
}

}  // namespace game
