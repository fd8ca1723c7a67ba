#pragma once
// The child actions of a machine, keyed by class and kept in the order of first
// insertion. Storing under a key that is already present replaces the action and keeps
// the key's position; the first entry is the machine's initial action. The map does
// not own the actions (the actor's graph processor does).
#include <utility>
#include <vector>

#include "game/actions/type_key.h"

namespace game {

template <typename T>
class ActionMap {
 public:
  using Entry = std::pair<TypeKey, T*>;

  void Set(TypeKey key, T* action) {
    for (auto& entry : _entries) {
      if (entry.first == key) {
        entry.second = action;
        return;
      }
    }
    _entries.emplace_back(key, action);
  }
  T* Find(TypeKey key) const {
    for (const auto& entry : _entries)
      if (entry.first == key) return entry.second;
    return nullptr;
  }
  bool Contains(TypeKey key) const {
    for (const auto& entry : _entries)
      if (entry.first == key) return true;
    return false;
  }
  const Entry& First() const { return _entries.front(); }
  bool Empty() const { return _entries.empty(); }
  size_t Count() const { return _entries.size(); }
  typename std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace game
