#pragma once
// The robbery level's step "lay the second charge": done once a charge lies on either
// dynamite spot (see RobberyPlaceStep).
#include <string>

#include "game/levels/robbery/robbery_place_step.h"

namespace game {

class ActorRobberyPlaceSecondTNT : public RobberyPlaceStep {
 public:
  using Factory = engine::Factory<ActorRobberyPlaceSecondTNT>;
  static void describe(engine::TypeBuilder<ActorRobberyPlaceSecondTNT>& t) { DescribeStep(t); }
  std::string name() const override { return "ActorRobberyPlaceSecondTNT"; }
};

}  // namespace game
