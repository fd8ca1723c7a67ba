#pragma once
// What the two item states of one arm share: from its start the state watches one of
// the hub's item events (taking an item, letting it go); an event for the state's own
// arm sets the state's flag, and while the flag is set each tick changes to the other
// state. The end, a suspension or a resumption stops the watching.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/actions/actor_action.h"
#include "game/objects/carry_motion_type.h"
#include "game/objects/upper_body_side.h"

namespace game {

class ICarriable;
class IPlayerControl;

class ActorUpperBodyItemState : public ActorAction {
 public:
  using ItemEvent = engine::Event<UpperBodySide, ICarriable*, CarryMotionType> IPlayerControl::*;

  void declarePorts(engine::PortBuilder& ports) override;
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override { return OnEnd(); }
  TransitionPtr OnResume() override { return OnEnd(); }

  // The arm this state governs (designer setting).
  UpperBodySide _upperBodySide = UpperBodySide::Left;
  engine::Ref<engine::SceneObject> inObject;  // input port, not read

 protected:
  // The hub's event to watch, the subclass's flag it sets, and the change to the other
  // state once the flag is set.
  virtual ItemEvent Watched() const = 0;
  virtual bool& Flag() = 0;
  virtual TransitionPtr Changed() = 0;

 private:
  void OnItem(UpperBodySide side, ICarriable* item, CarryMotionType type);
  IPlayerControl* subscribed_ = nullptr;
};

}  // namespace game
