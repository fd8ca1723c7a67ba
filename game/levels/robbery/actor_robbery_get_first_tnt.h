#pragma once
// The robbery level's step "take the first charge": done once the player picks up `FirstTNT` (see
// RobberyPickUpStep).
#include <string>

#include "game/levels/robbery/robbery_pick_up_step.h"

namespace game {

class ActorRobberyGetFirstTNT : public RobberyPickUpStep {
 public:
  using Factory = engine::Factory<ActorRobberyGetFirstTNT>;
  static void describe(engine::TypeBuilder<ActorRobberyGetFirstTNT>& t) { DescribeStep(t, "FirstTNT", &ActorRobberyGetFirstTNT::FirstTNT); }

  ActorRobberyGetFirstTNT() : RobberyPickUpStep("FirstTNT", false) {}
  std::string name() const override { return "ActorRobberyGetFirstTNT"; }

  engine::Ref<engine::SceneObject> FirstTNT;

 protected:
  const engine::Ref<engine::SceneObject>& Item() const override { return FirstTNT; }
};

}  // namespace game
