#pragma once
// A bot's step that holds its place (see HeldPlaceAction).
#include "game/combat/held_place_action.h"

namespace game {

class AtackEnemy : public HeldPlaceAction {
 public:
  using Factory = engine::Factory<AtackEnemy>;
  static void describe(engine::TypeBuilder<AtackEnemy>& t);

  std::string name() const override { return "AtackEnemy"; }
};

}  // namespace game
