#pragma once
// A hand holding an item: changes to ActorUpperBodyInteractionState ("Drop item") once
// the character lets this state's hand's item go.
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/actions/actor_action.h"
#include "game/objects/carry_motion_type.h"
#include "game/objects/upper_body_side.h"

namespace game {

class ICarriable;
class IPlayerControl;

class ActorUpperBodyCarryState : public ActorAction {
 public:
  using Factory = engine::Factory<ActorUpperBodyCarryState>;

  static void describe(engine::TypeBuilder<ActorUpperBodyCarryState>& t);

  std::string name() const override { return "ActorUpperBodyCarryState"; }
  void declarePorts(engine::PortBuilder& ports) override;
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;
  // The arm this state governs (designer setting).
  UpperBodySide _upperBodySide = UpperBodySide::Left;
  bool itemDroped = false;
  engine::Ref<engine::SceneObject> inObject;  // input port, not read

 private:
  void OnItemDrop(UpperBodySide side, ICarriable* item, CarryMotionType type);
  IPlayerControl* subscribed_ = nullptr;
};

}  // namespace game
