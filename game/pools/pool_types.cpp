/*
 * Fills the global type registry with the pool types, each under its class name, once the engine's
 * core types are registered.
 */
#include "game/pools/pool_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "game/pools/global_pool.h"
#include "game/pools/pool_manager.h"
#include "game/pools/pool_member.h"
#include "game/pools/pooling_helper.h"

namespace game {

void registerPoolTypes() {
  engine::registerCoreTypes();
  auto& registry = engine::TypeRegistry::global();
  registry.add<PoolManager, engine::Component>("PoolManager");
  registry.add<PoolMember, engine::Component>("PoolMember");
  registry.add<GlobalPool, engine::Component>("GlobalPool");
  // No base is given because PoolObject is a plain struct, not a component.
  registry.add<PoolObject>("PoolObject");
  registry.add<PoolingHelper, engine::Component>("PoolingHelper");
}

}  // namespace game
