#pragma once
// A designer-made movement mode of the puppet (a data asset): entering it plays a
// full-body animation state and sets the region strengths of the joint drives, the
// torso forces and the drag (StartState); the subclasses add timed behaviour
// (RunState, called every physics step with the time since the state began).
//
//   {"type": "CharacterMovementState", "fullBodyAnimationState": "Walk",
//    "armsJointFollowForceM": 0.7, "movementForwardForce": 60, "spineDrag": 4}
#include <string>

#include "engine/core/assets.h"
#include "engine/core/type_registry.h"

namespace game {

class CharacterPhysics;

class CharacterMovementState : public engine::DataAsset {
 public:
  static void describe(engine::TypeBuilder<CharacterMovementState>& t);

  virtual void StartState(CharacterPhysics& physics);
  virtual void RunState(CharacterPhysics& physics, float time);
  virtual void ExitState(CharacterPhysics& physics);

  std::string fullBodyAnimationState = "Idle";
  float fullBodyJointFollowForceM = 1;
  float legJointFollowForceM = 1;
  float armsJointFollowForceM = 1;
  float spineJointFollowForceM = 1;
  float headJointFollowForceM = 1;
  float facingDirectionM = 1;
  float movementForwardForce = 0;
  float holdUprightForceM = 1;
  float spineAlignmentForceM = 1;
  float limitVelocitiesM = 1;
  float spineDrag = 0;
  bool maintainHeights = true;
  float maintainHeightOffset = 0;
};

}  // namespace game
