#pragma once
// The body physics of an active-ragdoll character, on the body part whose velocity
// counts as the character's (the pelvis). It owns the joints below it and the torso
// force components: it classifies the joints by body region from their names, rescales
// every joint drive each physics step (whole-body, region and stagger multipliers),
// runs the current movement state, and offers knock-out (limp for a time), stagger
// (head, arms and spine weak for a time) and targeted pushes.
//
// Conditions: normal; staggered (drunkDipTime > 0: head, arms and spine at 6 %,
// movement components off, recovering toward full strength after the timer); knocked
// out (knockedOutTime > 0: every drive at 1 %, movement components off, spine and leg
// pushes suppressed). The knock-out has priority: the stagger timer waits while it runs.
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/puppet/character_joint.h"
#include "game/puppet/i_body_physics.h"

namespace game {

class CharacterMovementState;
class FaceTarget;
class ForwardMovementForce;
class HoldUpright;
class LimitVelocityBasedOnDirection;
class MaintainHeight;
class MaintainVerticalAlignment;

class CharacterPhysics : public engine::Component, public IBodyPhysics {
 public:
  static void describe(engine::TypeBuilder<CharacterPhysics>& t);

  void onCreate() override;
  void fixedUpdate() override;

  // --- IBodyPhysics -------------------------------------------------------------------
  bool IsKnockedOut() const override { return knockedOutTime > 0; }
  bool IsStaggered() const override { return drunkDipTime > 0; }
  void PlayMovementState(const std::shared_ptr<CharacterMovementState>& movementState) override;
  void KnockOut(float time) override;
  void Stagger(float time) override;
  void GetUp() override;
  void SetMovementComponents(bool enableComponent) override;
  void SetMaintainHeightComponents(bool enableComponent) override;
  void AddForceToSpine(engine::Vector3 force) override;
  void AddForceToHead(engine::Vector3 force) override;
  void AddForceToLegs(engine::Vector3 force) override;
  void AddDirectionalForceToSpine(engine::Vector3 force, engine::Vector3 offset) override;
  void AddForwardForceToHead(float force) override;
  void AddForwardForceToSpine(float force) override;
  void AddForwardForceToLeftLeg(float force, float upForce) override;
  void AddForwardForceToRightLeg(float force, float upForce) override;
  engine::Rigidbody* GetTorso() const override;
  engine::Rigidbody* GetLeftHand() const override;
  engine::Rigidbody* GetRightHand() const override;
  void SetLegJointForces(float m) override { legsStrengthM = m; }
  void SetSpineJointForces(float m) override { spineStrengthM = m; }
  void SetHeadJointForces(float m) override { headStrengthM = m; }
  void SetArmsJointForces(float m) override { armsStrengthM = m; }
  void SetHoldUprightForce(float m) override;
  void SetFacingForceM(float m) override;
  void SetMaintainHeightOffset(float offset) override;
  void SetMovementForce(float force) override;
  void SetSpineAlignmentForceM(float m) override;
  void SetLimitVelocitiesM(float m) override;
  void SetExtraSpineDrag(float drag) override;
  void SetCanAttachToBoxes(bool canAttach) override { _canAttachToBoxes = canAttach; }

  // The drive multiplier of one joint under the current multipliers.
  float StrengthOf(const CharacterJoint& joint) const;
  const std::vector<CharacterJoint>& Joints() const { return _characterJoints; }
  const std::shared_ptr<CharacterMovementState>& CurrentMovementState() const { return _currentMovementState; }
  float CurrentMovementStateTimer() const { return _currentMovementStateTimer; }
  FaceTarget* GetFaceTarget() const { return _faceTarget.get(); }

  // --- Fields --------------------------------------------------------------------------
  // The body animation controller on which movement states play their full-body state.
  engine::Ref<engine::Animator> animator;
  std::shared_ptr<CharacterMovementState> _currentMovementState;
  float _currentMovementStateTimer = 0;
  std::vector<CharacterJoint> _characterJoints;
  float strengthM = 1;
  float armsStrengthM = 1;
  float legsStrengthM = 1;
  float spineStrengthM = 1;
  float headStrengthM = 1;
  float drunkStrengthM = 1;
  engine::Ref<HoldUpright> _holdUpright;
  float _holdUprightForce = 10;
  engine::Ref<FaceTarget> _faceTarget;
  float _faceTargetForce = 10;
  engine::Ref<MaintainHeight> _maintainHeight;
  float _maintainHeightHeight = 1;
  engine::Ref<MaintainVerticalAlignment> _spineAlignment;
  engine::Ref<ForwardMovementForce> _movementForce;
  engine::Ref<LimitVelocityBasedOnDirection> _limitVelocity;
  bool _canAttachToBoxes = true;
  float knockedOutTime = 0;
  float drunkDipTime = 0;

 private:
  void CollectJoints();
  engine::Rigidbody* LegEnd(bool left) const;
  engine::Rigidbody* HandEnd(bool left) const;
  engine::Vector3 FlatFacingForward() const;
};

}  // namespace game
