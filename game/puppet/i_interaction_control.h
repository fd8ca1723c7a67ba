#pragma once
// The character's carrying and arm poses (InteractionControl): items in the hand
// sockets, the IK reach of each arm and the blend weights of the arm followers.
#include "engine/core/event.h"
#include "game/objects/carry_motion_type.h"
#include "game/objects/upper_body_side.h"

namespace engine {
class SceneObject;
}

namespace game {

class ICarriable;

class IInteractionControl {
 public:
  virtual ~IInteractionControl() = default;

  virtual void SetModel(engine::SceneObject& model) = 0;
  virtual void EnableInteractions(bool value) = 0;
  virtual void SetInteraction(UpperBodySide side, engine::SceneObject* interactionObject, float weight) = 0;
  virtual void Relax(UpperBodySide side) = 0;
  engine::Event<UpperBodySide, ICarriable*, CarryMotionType> OnItemLoadup;
  engine::Event<UpperBodySide, ICarriable*, CarryMotionType> OnItemDrop;
  virtual void CarryItem(UpperBodySide side, ICarriable* carriable, CarryMotionType carryMotionType) = 0;
  virtual void DropItem(UpperBodySide side) = 0;
  // The item in that hand, or null.
  virtual ICarriable* IsCarrying(UpperBodySide side) const = 0;
  virtual void OnCarriableFound(ICarriable* carriable) = 0;
};

}  // namespace game
