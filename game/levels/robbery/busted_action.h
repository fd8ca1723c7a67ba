#pragma once
// A guard graph's grouping node (see GroupingNode): it only runs its children.
#include <string>

#include "game/levels/robbery/grouping_node.h"

namespace game {

class BustedAction : public GroupingNode {
 public:
  using Factory = engine::Factory<BustedAction>;
  static void describe(engine::TypeBuilder<BustedAction>&) {}
  std::string name() const override { return "BustedAction"; }
};

}  // namespace game
