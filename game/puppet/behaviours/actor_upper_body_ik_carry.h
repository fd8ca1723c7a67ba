#pragma once
// The arm while it carries: a container for children that leaves the carry pose alone
// (a relaxed state in its place would reset the hand's weights every tick).
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/actions/actor_action.h"
#include "game/objects/upper_body_side.h"

namespace game {

class ActorUpperBodyIKCarry : public ActorAction {
 public:
  using Factory = engine::Factory<ActorUpperBodyIKCarry>;

  static void describe(engine::TypeBuilder<ActorUpperBodyIKCarry>& t);

  std::string name() const override { return "ActorUpperBodyIKCarry"; }
  void declarePorts(engine::PortBuilder& ports) override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;
  // The arm this state governs (designer setting).
  UpperBodySide _upperBodySide = UpperBodySide::Left;
  engine::Ref<engine::SceneObject> inObject;  // input port, not read
};

}  // namespace game
