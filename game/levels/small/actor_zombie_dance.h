#pragma once
// Zombie level step: switches `inObject` on when it starts, then holds its place and
// never finishes (see HoldingStep), so a level puts it under a root of its own.
#include "game/levels/holding_step.h"

namespace game {

class ActorZombieDance : public HoldingStep<ActorZombieDance> {
 public:
  std::string name() const override { return "ActorZombieDance"; }
  TransitionPtr OnStart() override {
    if (inObject) inObject->setActive(true);
    return HoldingStep::OnStart();
  }
};

}  // namespace game
