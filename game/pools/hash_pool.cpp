#include "game/pools/hash_pool.h"

#include <algorithm>

namespace game {

size_t HashPool::Prune() {
  std::erase_if(buffer, [](const engine::Ref<engine::SceneObject>& r) { return !r; });
  instanceCount = static_cast<int>(buffer.size());
  return buffer.size();
}

void HashPool::Add(engine::SceneObject& instance) {
  if (std::find(buffer.begin(), buffer.end(), &instance) == buffer.end()) buffer.emplace_back(instance);
  instanceCount = static_cast<int>(buffer.size());
}

bool HashPool::Remove(engine::SceneObject& instance) {
  auto it = std::find(buffer.begin(), buffer.end(), &instance);
  if (it == buffer.end()) return false;
  buffer.erase(it);
  instanceCount = static_cast<int>(buffer.size());
  return true;
}

engine::SceneObject* HashPool::First() {
  Prune();
  return buffer.empty() ? nullptr : buffer.front().get();
}

}  // namespace game
