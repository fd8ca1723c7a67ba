#pragma once
// The instances of one template in one state (active or inactive) of a pool manager.
// `maxInstances` and `isLocked` are recorded, not enforced.
#include <memory>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

struct HashPool {
  int maxInstances = 0;
  int instanceCount = 0;
  std::shared_ptr<engine::ObjectTemplate> prefab;
  // Instances destroyed with their scene read as empty and are dropped when met.
  std::vector<engine::Ref<engine::SceneObject>> buffer;
  bool isLocked = false;

  // Drops instances that no longer exist; returns how many remain.
  size_t Prune();
  void Add(engine::SceneObject& instance);
  // Removes `instance`; false when it was not in the buffer.
  bool Remove(engine::SceneObject& instance);
  // Removes and returns a live instance (the last one kept), or null when none is left.
  engine::SceneObject* Take();
};

}  // namespace game
