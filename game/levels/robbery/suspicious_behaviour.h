#pragma once
// A guard graph's grouping node (see GroupingNode): it only runs its children.
#include <string>

#include "game/levels/robbery/grouping_node.h"

namespace game {

class SuspiciousBehaviour : public GroupingNode {
 public:
  using Factory = engine::Factory<SuspiciousBehaviour>;
  static void describe(engine::TypeBuilder<SuspiciousBehaviour>&) {}
  std::string name() const override { return "SuspiciousBehaviour"; }
};

}  // namespace game
