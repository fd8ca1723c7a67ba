#pragma once
// The body physics of an active-ragdoll character (CharacterPhysics): joint strength
// scaling, movement states, knock-out, stagger and pushes. The hub finds it in the
// model by this interface; every impulse is an instantaneous momentum change.
#include <memory>

#include "engine/core/event.h"
#include "engine/math/vector3.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CharacterMovementState;

class IBodyPhysics {
 public:
  virtual ~IBodyPhysics() = default;

  // Raised at each knock-out.
  engine::Event<> KnockedOut;

  virtual bool IsKnockedOut() const = 0;
  virtual bool IsStaggered() const = 0;
  virtual void PlayMovementState(const std::shared_ptr<CharacterMovementState>& movementState) = 0;
  // Knocks out for at least `time` seconds (never shortens a running knock-out).
  virtual void KnockOut(float time) = 0;
  virtual void Stagger(float time) = 0;
  virtual void GetUp() = 0;
  virtual void SetMovementComponents(bool enableComponent) = 0;
  virtual void SetMaintainHeightComponents(bool enableComponent) = 0;

  virtual void AddForceToSpine(engine::Vector3 force) = 0;
  virtual void AddForceToHead(engine::Vector3 force) = 0;
  virtual void AddForceToLegs(engine::Vector3 force) = 0;
  virtual void AddDirectionalForceToSpine(engine::Vector3 force, engine::Vector3 offset) = 0;
  virtual void AddForwardForceToHead(float force) = 0;
  virtual void AddForwardForceToSpine(float force) = 0;
  virtual void AddForwardForceToLeftLeg(float force, float upForce) = 0;
  virtual void AddForwardForceToRightLeg(float force, float upForce) = 0;

  virtual engine::Rigidbody* GetTorso() const = 0;
  virtual engine::Rigidbody* GetLeftHand() const = 0;
  virtual engine::Rigidbody* GetRightHand() const = 0;

  virtual void SetLegJointForces(float m) = 0;
  virtual void SetSpineJointForces(float m) = 0;
  virtual void SetHeadJointForces(float m) = 0;
  virtual void SetArmsJointForces(float m) = 0;
  virtual void SetHoldUprightForce(float m) = 0;
  virtual void SetFacingForceM(float m) = 0;
  virtual void SetMaintainHeightOffset(float offset) = 0;
  virtual void SetMovementForce(float force) = 0;
  virtual void SetSpineAlignmentForceM(float m) = 0;
  virtual void SetLimitVelocitiesM(float m) = 0;
  virtual void SetExtraSpineDrag(float drag) = 0;
  virtual void SetCanAttachToBoxes(bool canAttach) = 0;
};

}  // namespace game
