/*
 * Applies a designed set of strengths, forces and animation to the body physics when the puppet
 * enters the state. StartState hands each value to a CharacterPhysics setter, and the joint
 * strengths reach the drives at that class's next physics step. The run and exit hooks do nothing
 * here and are there for subclasses to override.
 */
#include "game/puppet/character_movement_state.h"

#include "engine/animation/animator.h"
#include "game/puppet/character_physics.h"

namespace game {

void CharacterMovementState::describe(engine::TypeBuilder<CharacterMovementState>& t) {
  t.field("fullBodyAnimationState", &CharacterMovementState::fullBodyAnimationState);
  t.field("fullBodyJointFollowForceM", &CharacterMovementState::fullBodyJointFollowForceM);
  t.field("legJointFollowForceM", &CharacterMovementState::legJointFollowForceM);
  t.field("armsJointFollowForceM", &CharacterMovementState::armsJointFollowForceM);
  t.field("spineJointFollowForceM", &CharacterMovementState::spineJointFollowForceM);
  t.field("headJointFollowForceM", &CharacterMovementState::headJointFollowForceM);
  t.field("facingDirectionM", &CharacterMovementState::facingDirectionM);
  t.field("movementForwardForce", &CharacterMovementState::movementForwardForce);
  t.field("holdUprightForceM", &CharacterMovementState::holdUprightForceM);
  t.field("spineAlignmentForceM", &CharacterMovementState::spineAlignmentForceM);
  t.field("limitVelocitiesM", &CharacterMovementState::limitVelocitiesM);
  t.field("spineDrag", &CharacterMovementState::spineDrag);
  t.field("maintainHeights", &CharacterMovementState::maintainHeights);
  t.field("maintainHeightOffset", &CharacterMovementState::maintainHeightOffset);
}

void CharacterMovementState::StartState(CharacterPhysics& physics) {
  // An empty name leaves the animator playing what it already plays.
  if (!fullBodyAnimationState.empty())
    if (engine::Animator* animator = physics.animator.get()) animator->play(fullBodyAnimationState, 0);
  // The whole-body factor scales each region's own: a whole-body 0.5 with arms at 0.7 gives the
  // arms 0.5 * 0.7 = 0.35.
  physics.SetLegJointForces(fullBodyJointFollowForceM * legJointFollowForceM);
  physics.SetSpineJointForces(fullBodyJointFollowForceM * spineJointFollowForceM);
  physics.SetHeadJointForces(fullBodyJointFollowForceM * headJointFollowForceM);
  physics.SetArmsJointForces(fullBodyJointFollowForceM * armsJointFollowForceM);
  physics.SetHoldUprightForce(holdUprightForceM);
  physics.SetMaintainHeightOffset(maintainHeightOffset);
  physics.SetMovementForce(movementForwardForce);
  physics.SetFacingForceM(facingDirectionM);
  physics.SetSpineAlignmentForceM(spineAlignmentForceM);
  physics.SetLimitVelocitiesM(limitVelocitiesM);
  physics.SetExtraSpineDrag(spineDrag);
  physics.SetMaintainHeightComponents(maintainHeights);
}

void CharacterMovementState::RunState(CharacterPhysics&, float) {}

// Nothing needs undoing here, because the next state's StartState writes the full set of values
// again; a subclass that changes anything else must restore it itself.
void CharacterMovementState::ExitState(CharacterPhysics&) {}

}  // namespace game
