/*
 * Keeps object references in a vector that Take uses as a stack, and brings instanceCount back in
 * line with the buffer after each change.
 */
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
  // The latest are the likeliest to go first (a volley handed out, then taken back).
  auto it = std::find(buffer.rbegin(), buffer.rend(), &instance);
  if (it == buffer.rend()) return false;
  // base() points one past the reverse iterator's element, hence the next(): for a match at index
  // 2, it.base() is at 3 and next(it).base() at 2.
  buffer.erase(std::next(it).base());
  instanceCount = static_cast<int>(buffer.size());
  return true;
}

engine::SceneObject* HashPool::Take() {
  while (!buffer.empty()) {
    engine::SceneObject* last = buffer.back().get();
    buffer.pop_back();
    // An empty reference has been popped as well, so the loop just tries the next one.
    if (last) {
      instanceCount = static_cast<int>(buffer.size());
      return last;
    }
  }
  instanceCount = 0;
  return nullptr;
}

}  // namespace game
