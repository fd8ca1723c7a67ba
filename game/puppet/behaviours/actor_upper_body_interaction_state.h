#pragma once
// A free hand: changes to ActorUpperBodyCarryState ("Carry item") once the character
// takes an item into this state's hand.
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/actions/actor_action.h"
#include "game/objects/carry_motion_type.h"
#include "game/objects/upper_body_side.h"

namespace game {

class ICarriable;
class IPlayerControl;

class ActorUpperBodyInteractionState : public ActorAction {
 public:
  using Factory = engine::Factory<ActorUpperBodyInteractionState>;

  static void describe(engine::TypeBuilder<ActorUpperBodyInteractionState>& t);

  std::string name() const override { return "ActorUpperBodyInteractionState"; }
  void declarePorts(engine::PortBuilder& ports) override;
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;
  // The arm this state governs (designer setting).
  UpperBodySide _upperBodySide = UpperBodySide::Left;
  bool itemLoaded = false;
  engine::Ref<engine::SceneObject> inObject;  // input port, not read

 private:
  void OnItemLoadup(UpperBodySide side, ICarriable* item, CarryMotionType type);
  IPlayerControl* subscribed_ = nullptr;
};

}  // namespace game
