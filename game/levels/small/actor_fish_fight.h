#pragma once
// Fish level placeholder step: holds its place and never finishes (see HoldingStep), so
// a level puts it under a root of its own.
#include "game/levels/holding_step.h"

namespace game {

class ActorFishFight : public HoldingStep<ActorFishFight> {
 public:
  std::string name() const override { return "ActorFishFight"; }
};

}  // namespace game
