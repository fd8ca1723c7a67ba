/*
 * Binds the animation parts found in a character model and passes calls and events between them
 * and the rest of the character. SetModel drops the previous binding through Dispose, looks the
 * parts up and subscribes to the event handler. Parameter calls then go down to the body
 * controller, while the model's events come up through the private relays. A call whose controller
 * is not bound is dropped silently.
 */
#include "game/puppet/animation_control.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/puppet/ragdoll_animator_binder.h"

namespace game {

void AnimationControl::SetModel(engine::SceneObject& model) {
  // Releases the old handler before the new lookup; without this, events of a replaced model would
  // still be relayed, and a new model with too few animators would leave the old body controller
  // in use.
  Dispose();
  const std::vector<engine::Animator*> animators = model.getComponentsInChildren<engine::Animator>(true);
  // Index 1 exists from two entries on. With a single animator _animator stays empty after
  // Dispose, so SetTrigger and the other setters do nothing.
  if (animators.size() > 1) _animator = animators[1];
  else engine::Log::error("AnimationControl: the model {0} has {1} animation controllers, needs two", model.name(), animators.size());
  _aimIk = model.getComponentInChildren<engine::AimIK>(true);
  if (engine::AimIK* aim = _aimIk.get()) aim->setEnabled(false);
  _animationEventHandler = model.getComponentInChildren<AnimationEventHandler>(true);
  if (AnimationEventHandler* handler = _animationEventHandler.get()) {
    handler->AnimationEventCall.subscribe(this, &AnimationControl::OnAnimationEvent);
    handler->deltaPositionEvent.subscribe(this, &AnimationControl::OnDeltaPositionEvent);
    handler->deltaRotationEvent.subscribe(this, &AnimationControl::OnDeltaRotationEvent);
  }
  if (RagdollAnimatorBinder* binder = model.getComponentInChildren<RagdollAnimatorBinder>(true))
    _ragdollAnimator = binder->object().getComponent<engine::Animator>();
}

void AnimationControl::Dispose() {
  // The subscriptions undone here must match those made in SetModel. A second call finds the
  // reference empty and skips this block, so repeated calls do no harm.
  if (AnimationEventHandler* handler = _animationEventHandler.get()) {
    handler->AnimationEventCall.unsubscribe(this, &AnimationControl::OnAnimationEvent);
    handler->deltaPositionEvent.unsubscribe(this, &AnimationControl::OnDeltaPositionEvent);
    handler->deltaRotationEvent.unsubscribe(this, &AnimationControl::OnDeltaRotationEvent);
  }
  _animator.reset();
  _animationEventHandler.reset();
}

void AnimationControl::OnAnimationEvent(const std::string& name) {
  AnimationEventCall.raise(name);
  if (name == "Die") AnimationEventDie.raise();
}

void AnimationControl::AttributeChanged(const std::string& attributeName, const std::string&, const std::string&) {
  if (attributeName == "health") SetTrigger("Hit");
}

void AnimationControl::PlayerStartDying() { SetTrigger("Die"); }

void AnimationControl::SetBool(std::string_view name, bool value) {
  if (engine::Animator* a = _animator.get()) a->setBool(name, value);
}
void AnimationControl::SetFloat(std::string_view name, float value) {
  if (engine::Animator* a = _animator.get()) a->setFloat(name, value);
}
void AnimationControl::SetInteger(std::string_view name, int value) {
  if (engine::Animator* a = _animator.get()) a->setInteger(name, value);
}
void AnimationControl::SetTrigger(std::string_view name) {
  if (engine::Animator* a = _animator.get()) a->setTrigger(name);
}

void AnimationControl::SetRagdollAnimatorEnabled(bool enabled) {
  if (engine::Animator* a = _ragdollAnimator.get()) a->setEnabled(enabled);
}

void AnimationControl::PlayState(std::string_view state) {
  // Each controller is tested on its own, so a model without a ragdoll controller still plays the
  // state on its body.
  if (engine::Animator* a = _ragdollAnimator.get()) a->play(state);
  if (engine::Animator* a = _animator.get()) a->play(state);
}

}  // namespace game
