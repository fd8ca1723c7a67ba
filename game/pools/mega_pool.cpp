/*
 * Routes creation and removal through a pool when one is at hand and through the engine otherwise.
 * Creation looks for a PoolManager on the object passed in, removal for a PoolMember on the
 * instance itself, so a caller of Despawn need not know how the instance was made.
 */
#include "game/pools/mega_pool.h"

#include <stdexcept>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/pools/pool_manager.h"
#include "game/pools/pool_member.h"

namespace game {

bool MegaPool::PoolExist(const engine::SceneObject* obj) { return obj && obj->getComponent<PoolManager>(); }

// The out parameter is written on every call, with null when there is no PoolMember.
bool MegaPool::IsPoolMember(const engine::SceneObject& obj, PoolMember*& poolMember) {
  poolMember = obj.getComponent<PoolMember>();
  return poolMember != nullptr;
}

engine::SceneObject& MegaPool::Instantiate(engine::World& world, engine::SceneObject* thisObj,
                                           const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Transform* parent, bool pullFromRoot) {
  if (thisObj)
    if (PoolManager* manager = thisObj->getComponent<PoolManager>())
      return manager->Spawn(prefab, position, rotation, parent, pullFromRoot);
  // Only the plain path needs this check; the pooled one meets its own in HashPooling::Spawn.
  if (!prefab) throw std::invalid_argument("MegaPool: Instantiate without a template");
  // pullFromRoot plays no part here, since a new instance is given its parent on creation.
  engine::InstantiateOptions options;
  options.parent = parent ? &parent->object() : nullptr;
  options.position = position;
  options.rotation = rotation;
  return engine::instantiate(thisObj ? thisObj->world() : world, *prefab, options);
}

engine::SceneObject& MegaPool::PreSpawn(engine::SceneObject& thisObj, const std::shared_ptr<engine::ObjectTemplate>& prefab,
                                        engine::Vector3 position, engine::Quaternion rotation, engine::Transform* parent) {
  PoolManager* manager = thisObj.getComponent<PoolManager>();
  if (!manager) throw std::invalid_argument("MegaPool: PreSpawn on " + thisObj.name() + ", which has no PoolManager");
  return manager->PreSpawn(prefab, position, rotation, parent);
}

void MegaPool::Despawn(engine::SceneObject* obj) {
  if (!obj) throw std::invalid_argument("Trying to delete object that do not exist");
  PoolMember* member = nullptr;
  // A member whose pool reference is empty falls through and is destroyed like an unpooled object.
  if (IsPoolMember(*obj, member))
    if (PoolManager* pool = member->GetParentPool()) {
      pool->Despawn(*obj);
      return;
    }
  obj->world().destroy(*obj);
}

}  // namespace game
