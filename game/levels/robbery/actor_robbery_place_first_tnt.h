#pragma once
// The robbery level's step "lay the first charge": done once a charge lies on either
// dynamite spot (see RobberyPlaceStep).
#include <string>

#include "game/levels/robbery/robbery_place_step.h"

namespace game {

class ActorRobberyPlaceFirstTNT : public RobberyPlaceStep {
 public:
  using Factory = engine::Factory<ActorRobberyPlaceFirstTNT>;
  static void describe(engine::TypeBuilder<ActorRobberyPlaceFirstTNT>& t) { DescribeStep(t); }
  std::string name() const override { return "ActorRobberyPlaceFirstTNT"; }
};

}  // namespace game
