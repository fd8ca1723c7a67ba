#pragma once
// Added to every instance a pool manager creates: its template, its pool and the parent
// it had when created (its root, given back on despawn).
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

class PoolManager;

class PoolMember : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<PoolMember>&) {}

  PoolManager* GetParentPool() const { return _parentPool.get(); }
  void SetParentPool(PoolManager* value) { _parentPool = value; }
  const std::shared_ptr<engine::ObjectTemplate>& GetPrefab() const { return _prefab; }
  void SetPrefab(std::shared_ptr<engine::ObjectTemplate> value) { _prefab = std::move(value); }
  engine::Transform* GetRoot() const { return _root.get(); }
  void SetRoot(engine::Transform* value) { _root = value; }

  engine::Ref<PoolManager> _parentPool;
  std::shared_ptr<engine::ObjectTemplate> _prefab;
  engine::Ref<engine::Transform> _root;
};

}  // namespace game
