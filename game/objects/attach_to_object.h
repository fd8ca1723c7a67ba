#pragma once
// The grab component of one hand: on touching an object that has an IAttachable, an
// enabled hand without a joint joins itself to that object's rigid body with a
// breakable fixed joint. Disabling the hand removes its joint.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/puppet/attached_hand.h"

namespace engine {
class FixedJoint;
class Rigidbody;
}  // namespace engine

namespace game {

class IAttachable;

class AttachToObject : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<AttachToObject>& t);

  AttachedHand GetAttachedHand() const { return _attachedHand; }
  // A fixed joint from this hand to `body` with the current break limits; raises the
  // attached event. A hand already joined is joined to the new body instead.
  void Attach(engine::Rigidbody* body);
  engine::Rigidbody* GetConnectedBody() const;
  bool IsConnected() const;
  void SetBreakForce(float force);
  void SetBreakTorque(float torque);

  void onCollisionEnter(const engine::Collision& collision) override;
  void onJointBreak(float breakForce) override;
  void onDisable() override;

  AttachedHand _attachedHand = AttachedHand::Left;
  engine::Event<AttachedHand, engine::Rigidbody*> OnJointAttachedEvent;
  engine::Event<AttachedHand, engine::Rigidbody*> OnJointBrokeEvent;
  engine::Ref<engine::FixedJoint> joint;
  engine::Ref<engine::Rigidbody> lastConnectedBody;
  IAttachable* _attachable = nullptr;
  float breakForce = 40;
  float breakTorque = 2;

 private:
  void RemoveJoint();
};

}  // namespace game
