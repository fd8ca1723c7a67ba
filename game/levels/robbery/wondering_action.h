#pragma once
// A guard graph's grouping node (see GroupingNode): it only runs its children.
#include <string>

#include "game/levels/robbery/grouping_node.h"

namespace game {

class WonderingAction : public GroupingNode {
 public:
  using Factory = engine::Factory<WonderingAction>;
  static void describe(engine::TypeBuilder<WonderingAction>&) {}
  std::string name() const override { return "WonderingAction"; }
};

}  // namespace game
