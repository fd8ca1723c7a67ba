/*
 * Drives an active ragdoll by rescaling its joint drives every physics step and switching its
 * torso force components on and off. onCreate collects the joints and saves the designed drives
 * and forces; later changes are computed from those saved values. Movement states, knock-outs and
 * staggers leave their strength multipliers in fields, which fixedUpdate turns into joint drives.
 * Each step counts the timers down, then writes the drives, then runs the movement state, so a
 * strength changed by RunState reaches the joints one step later.
 */
#include "game/puppet/character_physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/puppet/character_movement_state.h"
#include "game/puppet/face_target.h"
#include "game/puppet/forward_movement_force.h"
#include "game/puppet/hold_upright.h"
#include "game/puppet/limit_velocity_based_on_direction.h"
#include "game/puppet/maintain_height.h"
#include "game/puppet/maintain_vertical_alignment.h"

namespace game {

namespace {
engine::Vector3 flatUnit(engine::Vector3 v) {
  v.y = 0;
  return v.normalized();
}
}  // namespace

void CharacterPhysics::describe(engine::TypeBuilder<CharacterPhysics>& t) {
  t.field("animator", &CharacterPhysics::animator);
  t.field("strengthM", &CharacterPhysics::strengthM);
  t.field("armsStrengthM", &CharacterPhysics::armsStrengthM);
  t.field("legsStrengthM", &CharacterPhysics::legsStrengthM);
  t.field("spineStrengthM", &CharacterPhysics::spineStrengthM);
  t.field("headStrengthM", &CharacterPhysics::headStrengthM);
  t.field("drunkStrengthM", &CharacterPhysics::drunkStrengthM);
}

void CharacterPhysics::onCreate() {
  CollectJoints();
  _holdUpright = object().getComponentInChildren<HoldUpright>(true);
  _faceTarget = object().getComponentInChildren<FaceTarget>(true);
  _maintainHeight = object().getComponentInChildren<MaintainHeight>(true);
  _spineAlignment = object().getComponentInChildren<MaintainVerticalAlignment>(true);
  _movementForce = object().getComponentInChildren<ForwardMovementForce>(true);
  _limitVelocity = object().getComponentInChildren<LimitVelocityBasedOnDirection>(true);
  // The designed values become the base for the setters: with a force of 10,
  // SetHoldUprightForce(0.5) gives 5 and a later call with 1 gives 10 again.
  if (HoldUpright* h = _holdUpright.get()) _holdUprightForce = h->force;
  if (FaceTarget* f = _faceTarget.get()) _faceTargetForce = f->force;
  if (MaintainHeight* m = _maintainHeight.get()) _maintainHeightHeight = m->height;
}

// Must run before any drive is rescaled, because it takes the joint's present angular X drive as
// the designed one. A second run during a knock-out would save the weakened drives as the new
// base.
void CharacterPhysics::CollectJoints() {
  _characterJoints.clear();
  for (engine::ConfigurableJoint* joint : object().getComponentsInChildren<engine::ConfigurableJoint>(true)) {
    CharacterJoint entry;
    entry.joint = joint;
    entry.drive = joint->angularXDrive;
    entry.rigidbody = joint->object().getComponent<engine::Rigidbody>();
    if (engine::Rigidbody* connected = joint->connectedBody.get())
      entry.previousJoint = connected->object().getComponent<engine::ConfigurableJoint>();
    entry.Classify(joint->object().name());
    _characterJoints.push_back(std::move(entry));
  }
  // This needs a second pass, since a child may be listed before its parent. Where several joints
  // hang from one part, the last in list order becomes its nextJoint.
  for (const CharacterJoint& child : _characterJoints) {
    const engine::ConfigurableJoint* previous = child.previousJoint.get();
    if (!previous) continue;
    for (CharacterJoint& parent : _characterJoints)
      if (parent.joint.get() == previous) parent.nextJoint = child.joint;
  }
}

// Region factors multiply, and the stagger factor applies at most once and spares parts that are
// only legs. An arm with armsStrengthM 0.7 and strengthM 1 gets 0.7 * 0.06 = 0.042 right after a
// stagger.
float CharacterPhysics::StrengthOf(const CharacterJoint& j) const {
  float g = strengthM * (j.isArm ? armsStrengthM : 1) * (j.isLeg ? legsStrengthM : 1) * (j.isSpine ? spineStrengthM : 1);
  if (j.isHead) g *= headStrengthM * drunkStrengthM;
  else if (j.isArm || j.isSpine) g *= drunkStrengthM;
  return g;
}

void CharacterPhysics::fixedUpdate() {
  const float dt = world().time().deltaTime();
  // 1. Timers: the knock-out first; the stagger only runs (and recovers) outside it.
  if (knockedOutTime > 0) {
    // Infinity minus dt is still infinity, so an endless knock-out lasts until GetUp.
    knockedOutTime -= dt;
    if (knockedOutTime <= 0) {
      knockedOutTime = 0;
      strengthM = 1;
      SetMovementComponents(true);
    }
  } else if (drunkDipTime > 0) {
    drunkDipTime -= dt;
    if (drunkDipTime <= 0) SetMovementComponents(true);
  } else {
    // Closes a share dt of the remaining gap each step: from 0.06 with dt 0.02 the next value is
    // 0.06 + 0.94 * 0.02 = 0.0788. The approach to 1 slows as it gets nearer.
    drunkStrengthM = drunkStrengthM + (1 - drunkStrengthM) * dt;
  }
  // 2. Drives from the designed ones.
  for (const CharacterJoint& j : _characterJoints) {
    engine::ConfigurableJoint* joint = j.joint.get();
    if (!joint) continue;
    const float g = StrengthOf(j);
    // An unlimited drive stays unlimited (infinity times a zero multiplier is no number).
    const float maximum = std::isinf(j.drive.maximumForce) ? j.drive.maximumForce : j.drive.maximumForce * g;
    // Scaling starts from the saved drive, not the joint's present one, so the factor does not
    // compound from step to step. The YZ drive gets the same values, whatever was designed for
    // those axes.
    const engine::JointDrive scaled{j.drive.positionSpring * g, j.drive.positionDamper * g, maximum};
    joint->angularXDrive = scaled;
    joint->angularYZDrive = scaled;
  }
  // 3. The movement state.
  if (std::shared_ptr<CharacterMovementState> state = _currentMovementState) {
    // The timer advances first, so a state's first RunState sees one dt rather than zero.
    _currentMovementStateTimer += dt;
    state->RunState(*this, _currentMovementStateTimer);
  }
}

// Playing the running state again is ignored, so repeated calls restart neither its timer nor its
// animation.
void CharacterPhysics::PlayMovementState(const std::shared_ptr<CharacterMovementState>& movementState) {
  if (!movementState || movementState == _currentMovementState) return;
  if (_currentMovementState) _currentMovementState->ExitState(*this);
  // Kept alive here: a state may hand over to another from inside its own RunState.
  const std::shared_ptr<CharacterMovementState> entering = movementState;
  entering->StartState(*this);
  _currentMovementState = entering;
  _currentMovementStateTimer = 0;
}

// Subscribers are called before anything changes, so at a first knock-out they still see
// IsKnockedOut() as false. The event is raised on every call, even during a knock-out.
void CharacterPhysics::KnockOut(float time) {
  KnockedOut.raise();
  // The longer time wins: with 3 seconds left, KnockOut(1) keeps 3.
  knockedOutTime = std::max(time, knockedOutTime);
  strengthM = 0.01f;
  SetMovementComponents(false);
  if (engine::Rigidbody* torso = GetTorso()) torso->setDrag(0);
}

// Unlike in KnockOut, the new time replaces the remaining one, even if it is shorter.
void CharacterPhysics::Stagger(float time) {
  drunkStrengthM = 0.06f;
  drunkDipTime = time;
  SetMovementComponents(false);
}

void CharacterPhysics::GetUp() {
  knockedOutTime = 0;
  strengthM = 1;
  SetMovementComponents(true);
}

void CharacterPhysics::SetMovementComponents(bool enableComponent) {
  if (LimitVelocityBasedOnDirection* c = _limitVelocity.get()) c->setEnabled(enableComponent);
  if (FaceTarget* c = _faceTarget.get()) c->setEnabled(enableComponent);
  if (HoldUpright* c = _holdUpright.get()) c->setEnabled(enableComponent);
  if (MaintainVerticalAlignment* c = _spineAlignment.get()) c->setEnabled(enableComponent);
}

void CharacterPhysics::SetMaintainHeightComponents(bool enableComponent) {
  if (MaintainHeight* c = _maintainHeight.get()) c->setEnabled(enableComponent);
}

// Every spine part receives the whole impulse, so two spine parts take twice the force in total.
void CharacterPhysics::AddForceToSpine(engine::Vector3 force) {
  if (IsKnockedOut() || IsStaggered()) return;
  for (const CharacterJoint& j : _characterJoints)
    if (j.isSpine)
      if (engine::Rigidbody* body = j.rigidbody.get()) body->addForce(force, engine::ForceMode::Impulse);
}

void CharacterPhysics::AddForceToHead(engine::Vector3 force) {
  for (const CharacterJoint& j : _characterJoints)
    if (j.isHead)
      if (engine::Rigidbody* body = j.rigidbody.get()) body->addForce(force, engine::ForceMode::Impulse);
}

void CharacterPhysics::AddForceToLegs(engine::Vector3 force) {
  for (const CharacterJoint& j : _characterJoints)
    if (j.isLeg)
      if (engine::Rigidbody* body = j.rigidbody.get()) body->addForce(force, engine::ForceMode::Impulse);
}

// The offset is in each spine part's local space while the force is in world space; a point away
// from the centre of mass also makes the part turn.
void CharacterPhysics::AddDirectionalForceToSpine(engine::Vector3 force, engine::Vector3 offset) {
  if (IsKnockedOut() || IsStaggered()) return;
  for (const CharacterJoint& j : _characterJoints)
    if (j.isSpine)
      if (engine::Rigidbody* body = j.rigidbody.get())
        body->addForceAtPosition(force, body->transform().transformPoint(offset), engine::ForceMode::Impulse);
}

void CharacterPhysics::AddForwardForceToHead(float force) {
  for (const CharacterJoint& j : _characterJoints)
    if (j.isHead)
      if (engine::Rigidbody* body = j.rigidbody.get())
        body->addForce(flatUnit(body->transform().forward()) * force, engine::ForceMode::Impulse);
}

void CharacterPhysics::AddForwardForceToSpine(float force) {
  for (const CharacterJoint& j : _characterJoints)
    if (j.isSpine)
      if (engine::Rigidbody* body = j.rigidbody.get())
        body->addForce(flatUnit(body->transform().forward()) * force, engine::ForceMode::Impulse);
}

// Leg pushes follow the torso's heading, not the foot's own axes, which turn with the leg.
engine::Vector3 CharacterPhysics::FlatFacingForward() const {
  const FaceTarget* face = _faceTarget.get();
  return flatUnit(face ? face->transform().forward() : transform().forward());
}

// Of a thigh, leg and foot in one chain, only the foot has no joint hanging from it and so
// qualifies.
engine::Rigidbody* CharacterPhysics::LegEnd(bool left) const {
  for (const CharacterJoint& j : _characterJoints)
    if (j.isLeg && (left ? j.isLeft : j.isRight) && !j.nextJoint) return j.rigidbody.get();
  return nullptr;
}

// The last jointed part needs both an arm word and a side word in its name. If a joint with
// another name hangs from the forearm, the forearm no longer counts as the end and the result is
// null.
engine::Rigidbody* CharacterPhysics::HandEnd(bool left) const {
  for (const CharacterJoint& j : _characterJoints)
    if (j.isArm && (left ? j.isLeft : j.isRight) && !j.nextJoint) return j.rigidbody.get();
  return nullptr;
}

void CharacterPhysics::AddForwardForceToLeftLeg(float force, float upForce) {
  if (IsKnockedOut() || IsStaggered()) return;
  if (engine::Rigidbody* foot = LegEnd(true))
    foot->addForce(FlatFacingForward() * force + engine::Vector3::up() * upForce, engine::ForceMode::Impulse);
}

void CharacterPhysics::AddForwardForceToRightLeg(float force, float upForce) {
  if (IsKnockedOut() || IsStaggered()) return;
  if (engine::Rigidbody* foot = LegEnd(false))
    foot->addForce(FlatFacingForward() * force + engine::Vector3::up() * upForce, engine::ForceMode::Impulse);
}

// The first spine part in list order counts as the torso; callers must handle null when there is
// none.
engine::Rigidbody* CharacterPhysics::GetTorso() const {
  for (const CharacterJoint& j : _characterJoints)
    if (j.isSpine) return j.rigidbody.get();
  return nullptr;
}

engine::Rigidbody* CharacterPhysics::GetLeftHand() const { return HandEnd(true); }
engine::Rigidbody* CharacterPhysics::GetRightHand() const { return HandEnd(false); }

void CharacterPhysics::SetHoldUprightForce(float m) {
  if (HoldUpright* c = _holdUpright.get()) c->force = _holdUprightForce * m;
}

void CharacterPhysics::SetFacingForceM(float m) {
  if (FaceTarget* c = _faceTarget.get()) c->force = _faceTargetForce * m;
}

// This is an offset, not a multiplier: a base height of 1 with -0.2 gives 0.8, counted from the
// base each time.
void CharacterPhysics::SetMaintainHeightOffset(float offset) {
  if (MaintainHeight* c = _maintainHeight.get()) c->height = _maintainHeightHeight + offset;
}

void CharacterPhysics::SetMovementForce(float force) {
  if (ForwardMovementForce* c = _movementForce.get()) c->forwardForce = force;
}

void CharacterPhysics::SetSpineAlignmentForceM(float m) {
  if (MaintainVerticalAlignment* c = _spineAlignment.get()) {
    c->alignmentForceM = m;
    // A movement state started while the body is limp (landing starts the idle state)
    // must not switch the alignment back on: it would drag the limp body along.
    c->setEnabled(m != 0 && !IsKnockedOut() && !IsStaggered());
  }
}

void CharacterPhysics::SetLimitVelocitiesM(float m) {
  if (LimitVelocityBasedOnDirection* c = _limitVelocity.get()) c->limitVelocityM = m;
}

void CharacterPhysics::SetExtraSpineDrag(float drag) {
  if (LimitVelocityBasedOnDirection* c = _limitVelocity.get()) c->extraSpineDrag = drag;
}

}  // namespace game
