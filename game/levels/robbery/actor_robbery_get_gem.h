#pragma once
// The robbery level's step "take the gem": done once the player picks up `Gem` (see
// RobberyPickUpStep).
#include <string>

#include "game/levels/robbery/robbery_pick_up_step.h"

namespace game {

class ActorRobberyGetGem : public RobberyPickUpStep {
 public:
  using Factory = engine::Factory<ActorRobberyGetGem>;
  static void describe(engine::TypeBuilder<ActorRobberyGetGem>& t) { DescribeStep(t, "Gem", &ActorRobberyGetGem::Gem); }

  ActorRobberyGetGem() : RobberyPickUpStep("Gem", false) {}
  std::string name() const override { return "ActorRobberyGetGem"; }

  engine::Ref<engine::SceneObject> Gem;

 protected:
  const engine::Ref<engine::SceneObject>& Item() const override { return Gem; }
};

}  // namespace game
