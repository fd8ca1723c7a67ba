#pragma once
// Action groups: each registers, in order, the factories of the action classes a graph
// of that kind of level may use. The general group serves every actor; the level's own
// group is chosen by the current level's id.
#include <string>
#include <vector>

namespace engine {
class Container;
}

namespace game {

struct ActionGroup {
  std::string name;
  void (*install)(engine::Container&);
};

// The groups by name, in a fixed order.
const std::vector<ActionGroup>& ActionGroups();
void GeneralBinds(engine::Container& container);
// Runs the group named `name`; an unknown name throws, naming the level id.
void BindActionGroup(engine::Container& container, const std::string& name);

}  // namespace game
