#pragma once
// The actor component for ground sensing and simple steering of the actor's character.
// The actions read OnGroundTime() and OnFallingTime() to detect falls and landings.
//
// The operations beyond the character have defaults that raise NotImplementedError, so
// that stand-ins which only carry the character need not spell them out.
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/util/not_implemented_error.h"

namespace game {

class IPlayerControl;

class IActorLocomotion {
 public:
  virtual ~IActorLocomotion() = default;

  virtual IPlayerControl* GetPlayerControl() const = 0;
  virtual void SetPlayerControl(IPlayerControl* value) = 0;

  // Turns the character towards the vector (x to world x, y to world z) and moves it.
  virtual void SetMoveVector(engine::Vector2 vector) { (void)vector, throw NotImplementedError(); }
  // Stops walking: the move parameters go to rest and the body stops.
  virtual void HoldMoveVector() { throw NotImplementedError(); }
  virtual void DeltaPosition(engine::Vector3 delta) { (void)delta, throw NotImplementedError(); }
  virtual void DeltaRotation(engine::Quaternion delta) { (void)delta, throw NotImplementedError(); }

  virtual bool GetlookAt() const { throw NotImplementedError(); }
  virtual void SetlookAt(bool value) { (void)value, throw NotImplementedError(); }
  virtual engine::Vector3 Gettarget() const { throw NotImplementedError(); }
  virtual void Settarget(engine::Vector3 value) { (void)value, throw NotImplementedError(); }
  virtual bool Getaim() const { throw NotImplementedError(); }
  virtual void Setaim(bool value) { (void)value, throw NotImplementedError(); }
  virtual bool GetaimTarget() const { throw NotImplementedError(); }
  virtual void SetaimTarget(bool value) { (void)value, throw NotImplementedError(); }

  virtual void SlowDown(float percent) { (void)percent, throw NotImplementedError(); }
  virtual void SpeedUp(float percent) { (void)percent, throw NotImplementedError(); }
  virtual void ResetSpeed() { throw NotImplementedError(); }

  virtual bool OnGround() const { throw NotImplementedError(); }
  // Seconds the character has been on the ground (0 while falling).
  virtual float OnGroundTime() const { throw NotImplementedError(); }
  // Seconds the character has been off the ground (0 while on it).
  virtual float OnFallingTime() const { throw NotImplementedError(); }
  virtual void MoveTo(engine::Vector3 position) { (void)position, throw NotImplementedError(); }
};

}  // namespace game
