#pragma once
// The character's two grabbing hands (AttachControl): joins a hand to a rigid body
// with a breakable fixed joint and relays the hands' joint events.
#include "engine/core/event.h"
#include "game/puppet/attached_hand.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace game {

class IAttachControl {
 public:
  virtual ~IAttachControl() = default;

  engine::Event<AttachedHand, engine::Rigidbody*> OnJointAttachedEvent;
  engine::Event<AttachedHand, engine::Rigidbody*> OnJointBrokeEvent;

  // Maps every hand attach component under `container` (the hub object) by its hand.
  virtual void SetModel(engine::SceneObject& container) = 0;
  virtual void AttachHandTo(AttachedHand hand, engine::Rigidbody* rigidbody) = 0;
  virtual void Detach() = 0;
  virtual engine::Rigidbody* GetConnectedBody(AttachedHand hand) const = 0;
  virtual bool IsConnected(AttachedHand hand) const = 0;
  virtual void SetAttachEnabled(bool value) = 0;
  virtual void SetBreakForce(float force) = 0;
  virtual void SetBreakTorque(float torque) = 0;
};

}  // namespace game
