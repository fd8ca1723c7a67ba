#pragma once
// Temple step: take the egg. On start the egg (`Egg`, an object with a Carriable) can be
// carried; done when it is taken into a hand.
#include "game/levels/temple/carried_item_step.h"

namespace game {

class ActorTempleCarryEgg : public CarriedItemStep {
 public:
  using Factory = engine::Factory<ActorTempleCarryEgg>;

  engine::Ref<engine::SceneObject> Egg;

  std::string name() const override { return "ActorTempleCarryEgg"; }
  TransitionPtr OnStart() override;
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorTempleCarryEgg>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
