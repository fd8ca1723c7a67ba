/*
 * Forwards animation requests from actions to whichever character is currently set. Named
 * parameters pass through the hub, while layer weights and clip times reach the animator that the
 * hub supplies. Without a hub the setters do nothing and GetAnimator returns null.
 */
#include "game/actions/actor_body.h"

#include <string>

#include "engine/animation/animator.h"
#include "game/actions/actor_hub_access.h"
#include "game/input/drag_control.h"

namespace game {

void ActorBody::describe(engine::TypeBuilder<ActorBody>& t) {
  t.inject("_dragControl", &ActorBody::_dragControl);
}

void ActorBody::SetBool(std::string_view name, bool value) {
  if (_playerControl) ActorHubAccess::SetBool(*_playerControl, name, value);
}
void ActorBody::SetFloat(std::string_view name, float value) {
  if (_playerControl) ActorHubAccess::SetFloat(*_playerControl, name, value);
}
void ActorBody::SetInteger(std::string_view name, int value) {
  if (_playerControl) ActorHubAccess::SetInteger(*_playerControl, name, value);
}
void ActorBody::SetTrigger(std::string_view name) {
  if (_playerControl) ActorHubAccess::SetTrigger(*_playerControl, name);
}

engine::Animator* ActorBody::GetAnimator() const {
  return _playerControl ? ActorHubAccess::Animator(*_playerControl) : nullptr;
}

void ActorBody::SetLayerWeight(int layerIndex, float weight) {
  if (engine::Animator* animator = GetAnimator()) animator->setLayerWeight(layerIndex, weight);
}

float ActorBody::ClipTime() const {
  engine::Animator* animator = GetAnimator();
  // Layer 0 is read below, so a controller without layers has to be turned away first.
  if (!animator || animator->layerCount() == 0) return 0;
  const engine::AnimationClip* clip = animator->currentClip(0);
  if (!clip) return 0;
  // A clip of length 2 at normalised time 0.25 gives 0.5; the product is neither clamped nor
  // wrapped here.
  return clip->length * animator->getCurrentStateInfo(0).normalizedTime;
}

void ActorBody::SeekToClipTime(float t) {
  engine::Animator* animator = GetAnimator();
  if (!animator || animator->layerCount() == 0) return;
  const engine::AnimationClip* clip = animator->currentClip(0);
  if (!clip) return;
  // The state is looked up by the clip's name, so the two must match. The time is a fraction of
  // the clip: 0.5 is halfway, whatever its length.
  animator->play("Base Layer." + clip->name, 0, t);
}

}  // namespace game
