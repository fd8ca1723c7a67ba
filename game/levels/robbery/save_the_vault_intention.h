#pragma once
// A guard graph's grouping node (see GroupingNode): it only runs its children.
#include <string>

#include "game/levels/robbery/grouping_node.h"

namespace game {

class SaveTheVaultIntention : public GroupingNode {
 public:
  using Factory = engine::Factory<SaveTheVaultIntention>;
  static void describe(engine::TypeBuilder<SaveTheVaultIntention>&) {}
  std::string name() const override { return "SaveTheVaultIntention"; }
};

}  // namespace game
