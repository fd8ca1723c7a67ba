#pragma once
// A temple step that holds its place and never finishes (as ActorAutoStart).
#include "game/levels/holding_step.h"

namespace game {

class ActorTemple : public HoldingStep<ActorTemple> {
 public:
  std::string name() const override { return "ActorTemple"; }
};

}  // namespace game
