#pragma once
// A general step that holds its place and never finishes (see HoldingStep).
#include "game/levels/holding_step.h"

namespace game {

class ActorStepRight : public HoldingStep<ActorStepRight> {
 public:
  std::string name() const override { return "ActorStepRight"; }
};

}  // namespace game
