#pragma once
// The per-template active and inactive sets of one pool manager, and the spawning,
// pre-spawning and despawning that move instances between them.
#include <map>
#include <memory>
#include <optional>

#include "engine/core/assets.h"
#include "engine/math/math.h"
#include "game/pools/hash_pool.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class PoolManager;

class HashPooling {
 public:
  using PoolMap = std::map<const engine::ObjectTemplate*, HashPool>;

  explicit HashPooling(PoolManager& owner) : poolManager(&owner) {}

  engine::SceneObject& Spawn(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                             engine::Quaternion rotation, engine::Transform* parent, bool pullFromRoot);
  engine::SceneObject& PreSpawn(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                                engine::Quaternion rotation, engine::Transform* parent);
  // `obj` must be a member of this pool (the manager checks).
  engine::SceneObject& Despawn(engine::SceneObject& obj);

  // Creates both maps and the template's two sets on first use.
  void Init(const std::shared_ptr<engine::ObjectTemplate>& prefab);

  std::optional<PoolMap> DeactivePools;
  std::optional<PoolMap> ActivePools;
  PoolManager* poolManager;

 private:
  engine::SceneObject& Create(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                              engine::Quaternion rotation, engine::Transform* parent, const char* suffix);
};

}  // namespace game
