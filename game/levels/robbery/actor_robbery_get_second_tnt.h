#pragma once
// The robbery level's step "take the second charge": done once the player picks up `SecondTNT` (see
// RobberyPickUpStep).
#include <string>

#include "game/levels/robbery/robbery_pick_up_step.h"

namespace game {

class ActorRobberyGetSecondTNT : public RobberyPickUpStep {
 public:
  using Factory = engine::Factory<ActorRobberyGetSecondTNT>;
  static void describe(engine::TypeBuilder<ActorRobberyGetSecondTNT>& t) { DescribeStep(t, "SecondTNT", &ActorRobberyGetSecondTNT::SecondTNT); }

  ActorRobberyGetSecondTNT() : RobberyPickUpStep("SecondTNT", true) {}
  std::string name() const override { return "ActorRobberyGetSecondTNT"; }

  engine::Ref<engine::SceneObject> SecondTNT;

 protected:
  const engine::Ref<engine::SceneObject>& Item() const override { return SecondTNT; }
};

}  // namespace game
