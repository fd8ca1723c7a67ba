#pragma once
// The character's two grabbing hands: the hands' AttachToObject components mapped by
// their hand, their joint events relayed as this component's events.
#include <map>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/puppet/i_attach_control.h"

namespace game {

class AttachToObject;
class PlayerControl;

class AttachControl : public engine::Component, public IAttachControl {
 public:
  static void describe(engine::TypeBuilder<AttachControl>& t);

  // Every AttachToObject under `container`, in hierarchy order; a later one for the
  // same hand replaces an earlier one.
  void SetModel(engine::SceneObject& container) override;
  // Nothing when no hand is mapped under `hand` (an error line names the character).
  void AttachHandTo(AttachedHand hand, engine::Rigidbody* rigidbody) override;
  // Not provided: throws NotImplementedError.
  void Detach() override;
  engine::Rigidbody* GetConnectedBody(AttachedHand hand) const override;
  bool IsConnected(AttachedHand hand) const override;
  void SetAttachEnabled(bool value) override;
  void SetBreakForce(float force) override;
  void SetBreakTorque(float torque) override;

  AttachToObject* Hand(AttachedHand hand) const;

  PlayerControl* _playerControl = nullptr;
  std::map<AttachedHand, engine::Ref<AttachToObject>> _attachToObjects;

 private:
  void OnAttached(AttachedHand hand, engine::Rigidbody* body) { OnJointAttachedEvent.raise(hand, body); }
  void OnBroke(AttachedHand hand, engine::Rigidbody* body) { OnJointBrokeEvent.raise(hand, body); }
  void Unhook();
};

}  // namespace game
