#pragma once
// Instantiates and despawns through whatever pool a given scene object provides,
// falling back to plain creation and destruction when it has none.
#include <memory>

#include "engine/core/assets.h"
#include "engine/math/math.h"

namespace engine {
class SceneObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class PoolMember;

class MegaPool {
 public:
  // `obj` exists and carries a PoolManager.
  static bool PoolExist(const engine::SceneObject* obj);
  static bool IsPoolMember(const engine::SceneObject& obj, PoolMember*& poolMember);

  // Through `thisObj`'s pool manager when it has one, else a plain new instance in
  // `world` (the world of `thisObj` when given).
  static engine::SceneObject& Instantiate(engine::World& world, engine::SceneObject* thisObj,
                                          const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                                          engine::Quaternion rotation, engine::Transform* parent = nullptr,
                                          bool pullFromRoot = false);
  // `thisObj` must carry a pool manager; anything else throws std::invalid_argument.
  static engine::SceneObject& PreSpawn(engine::SceneObject& thisObj, const std::shared_ptr<engine::ObjectTemplate>& prefab,
                                       engine::Vector3 position, engine::Quaternion rotation,
                                       engine::Transform* parent = nullptr);
  // A pool member back to its pool, anything else destroyed; null throws
  // std::invalid_argument "Trying to delete object that do not exist".
  static void Despawn(engine::SceneObject* obj);
};

}  // namespace game
