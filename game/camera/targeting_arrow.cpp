/*
 * Shows an arrow for a set time or until hidden, keeping it near one transform while turning it
 * towards another. Both Show overloads go through Begin, which starts the Display routine, and
 * that routine steers and follows once per frame. displayArrowRoutine doubles as the shown flag,
 * so it is set and cleared together with the arrow's visibility.
 */
#include "game/camera/targeting_arrow.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace game {

TargetingArrow::TargetingArrow() : _oneEuroFilter(60, 1, 0, 1) {}

void TargetingArrow::describe(engine::TypeBuilder<TargetingArrow>& t) {
  t.field("settings", &TargetingArrow::settings);
  t.field("arrowTransform", &TargetingArrow::arrowTransform);
  t.field("lookTarget", &TargetingArrow::lookTarget);
  t.field("followTarget", &TargetingArrow::followTarget);
}

engine::Quaternion TargetingArrow::GetRotationToTarget() const {
  const engine::Transform* target = lookTarget.get();
  if (!target) return transform().rotation();
  const engine::Vector3 self = transform().position();
  const engine::Vector3 goal = target->position();
  // Taking the arrow's own height keeps the look level and makes d a horizontal distance.
  const engine::Vector3 flat{goal.x, self.y, goal.z};
  const engine::Quaternion look = engine::Quaternion::lookRotation(flat - self);
  const float d = engine::distance(self, flat);
  const float lock = settings ? settings->DisableVerticalLockDistance() : 0.0f;
  if (d > lock) return look;
  // With a lock distance of 3 and a maximum of 45, d = 1 gives t = (1 - 3) / (0 - 3) = 0.67 and a
  // tilt of 30 degrees. At d = 3 t is 0, so the tilt sets in without a jump.
  const float t = engine::inverseLerp(lock, 0.0f, d);
  float pitch = t * (settings ? settings->MaxVerticalAngle() : 0.0f);
  // A negative turn about the side axis points the arrow up.
  if (self.y < goal.y) pitch = -pitch;
  return look * engine::Quaternion::fromEuler(pitch, 0, 0);
}

void TargetingArrow::SetArrowActive(bool active) {
  if (engine::Transform* arrow = arrowTransform.get()) arrow->object().setActive(active);
}

void TargetingArrow::Show(float seconds) { Begin(seconds, true); }
void TargetingArrow::Show() { Begin(0, false); }

void TargetingArrow::Begin(float seconds, bool timed) {
  if (displayArrowRoutine) {
    stopRoutine(displayArrowRoutine);
    displayArrowRoutine = {};
  } else {
    // A fresh show snaps to the target; a restart keeps the current rotation and lets Steer turn
    // it from there.
    transform().setRotation(GetRotationToTarget());
    SetArrowActive(true);
    OnArrowShow.raise();
  }
  displayArrowRoutine = startRoutine(Display(seconds, timed));
}

engine::Routine TargetingArrow::Display(float seconds, bool timed) {
  float remaining = seconds;
  while (!timed || remaining > 0) {
    Steer();
    Follow();
    remaining -= world().time().deltaTime();
    co_await engine::nextFrame();
  }
  // The handle is cleared before the event, so a listener that calls Show starts a fresh display.
  displayArrowRoutine = {};
  SetArrowActive(false);
  OnArrowHide.raise();
}

void TargetingArrow::Steer() {
  const float factor = world().time().deltaTime() * 10.0f;
  transform().setRotation(engine::lerp(transform().rotation(), GetRotationToTarget(), factor));
}

void TargetingArrow::Follow() {
  const engine::Transform* target = followTarget.get();
  if (!target) return;
  const engine::Vector3 offset = settings ? settings->FollowPointOffset() : engine::Vector3{};
  transform().setPosition(_oneEuroFilter.Filter(target->position() + offset));
}

void TargetingArrow::Hide() {
  if (displayArrowRoutine) stopRoutine(displayArrowRoutine);
  displayArrowRoutine = {};
  SetArrowActive(false);
  OnArrowHide.raise();
}

}  // namespace game
