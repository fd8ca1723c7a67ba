#pragma once
// A scene component that keeps finished instances of templates inactive and hands
// them out again instead of creating new ones (see docs/pools.md).
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "game/pools/hash_pooling.h"

namespace game {

class PoolManager : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<PoolManager>& t);

  PoolManager() : hashPooling(*this) {}

  engine::SceneObject& Spawn(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                             engine::Quaternion rotation, engine::Transform* parent = nullptr, bool pullFromRoot = false);
  engine::SceneObject& PreSpawn(const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::Vector3 position,
                                engine::Quaternion rotation, engine::Transform* parent = nullptr);
  // Only pool members are given here; anything else throws std::invalid_argument.
  engine::SceneObject& Despawn(engine::SceneObject& obj);
  // Takes every template's active instances back, one template per frame.
  engine::Routine DespawnPools();
  engine::SceneObject* PopGameObject() { return nullptr; }

  // The editor's counters: active and inactive instances of the first template.
  void update() override;

  int active_pool = 0;
  int deactive_pool = 0;
  HashPooling hashPooling;
};

}  // namespace game
