#pragma once
// Temple step: throw the first lever. Done when the lever (`TempleLever`, an object with
// a TempleLever, which turns on when anything enters its trigger) reports TurnedOn.
#include "game/levels/temple/temple_step.h"

namespace game {

class ActorTempleFirstLever : public TempleStep {
 public:
  using Factory = engine::Factory<ActorTempleFirstLever>;

  engine::Ref<engine::SceneObject> TempleLever;

  std::string name() const override { return "ActorTempleFirstLever"; }
  TransitionPtr OnStart() override;
  TransitionPtr OnEnd() override;
  void CheckReferences() const override;

  static void describe(engine::TypeBuilder<ActorTempleFirstLever>& t);

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
