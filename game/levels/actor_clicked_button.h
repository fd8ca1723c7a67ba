#pragma once
// A general step that holds its place and never finishes (see HoldingStep).
#include "game/levels/holding_step.h"

namespace game {

class ActorClickedButton : public HoldingStep<ActorClickedButton> {
 public:
  std::string name() const override { return "ActorClickedButton"; }
};

}  // namespace game
