#pragma once
// Temple step: take the first gem. On start the gem (`FirstGem`, an object with a Carriable) can be
// carried; done when it is taken into a hand. `Torchlight` is not read.
#include "game/levels/temple/carried_item_step.h"

namespace game {

class ActorTempleGetFirstGem : public CarriedItemStep {
 public:
  using Factory = engine::Factory<ActorTempleGetFirstGem>;

  engine::Ref<engine::SceneObject> FirstGem;
  engine::Ref<engine::SceneObject> Torchlight;  // not read

  std::string name() const override { return "ActorTempleGetFirstGem"; }
  TransitionPtr OnStart() override;
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorTempleGetFirstGem>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
