#pragma once
// A bot's step that holds its place (see HeldPlaceAction).
#include "game/combat/held_place_action.h"

namespace game {

class ChaseEnemy : public HeldPlaceAction {
 public:
  using Factory = engine::Factory<ChaseEnemy>;
  static void describe(engine::TypeBuilder<ChaseEnemy>& t);

  std::string name() const override { return "ChaseEnemy"; }
};

}  // namespace game
