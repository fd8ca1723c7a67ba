#pragma once
// The character's single door to its two animation controllers. From the model
// (SetModel) it takes the body animation controller (the second animator in hierarchy
// order), the aim solver (the first, disabled at once), the animation event handler
// (the first) and the ragdoll animation controller (on the first RagdollAnimatorBinder's
// object). It plays states on both controllers, sets parameters on the body one, sets
// "Hit" on a health change and "Die" when dying starts, and relays the model's animation
// events: every name as AnimationEventCall, then AnimationEventDie after "Die".
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ik/aim_ik.h"
#include "game/puppet/animation_event_handler.h"
#include "game/puppet/i_animation_control.h"

namespace game {

class AnimationControl : public engine::Component, public IAnimationControl {
 public:
  static void describe(engine::TypeBuilder<AnimationControl>&) {}

  engine::Animator* GetAnimator() const override { return _animator.get(); }
  void SetAnimator(engine::Animator* animator) override { _animator = animator; }
  AnimationEventHandler* GetAnimationEventHandler() const override { return _animationEventHandler.get(); }
  void SetAnimationEventHandler(AnimationEventHandler* handler) override { _animationEventHandler = handler; }
  engine::Animator* GetRagdollAnimator() const { return _ragdollAnimator.get(); }

  void AttributeChanged(const std::string& attributeName, const std::string& oldValue, const std::string& newValue) override;
  void PlayerStartDying() override;
  void SetModel(engine::SceneObject& model) override;
  void Dispose() override;
  void SetBool(std::string_view name, bool value) override;
  void SetFloat(std::string_view name, float value) override;
  void SetInteger(std::string_view name, int value) override;
  void SetTrigger(std::string_view name) override;
  void SetRagdollAnimatorEnabled(bool enabled) override;
  void PlayState(std::string_view state) override;
  engine::AimIK* GetAimIK() const override { return _aimIk.get(); }

  void onDestroy() override { Dispose(); }

  engine::Ref<engine::Animator> _ragdollAnimator;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<AnimationEventHandler> _animationEventHandler;
  engine::Ref<engine::AimIK> _aimIk;

 private:
  void OnAnimationEvent(const std::string& name);
  void OnDeltaPositionEvent(engine::Vector3 delta) { OnDeltaPosition.raise(delta); }
  void OnDeltaRotationEvent(engine::Quaternion delta) { OnDeltaRotation.raise(delta); }
};

}  // namespace game
