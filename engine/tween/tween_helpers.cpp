/*
 * Builds tweens on the Tweener of the current world, and throws when there is no such world. The
 * placement forms differ only in the getter and setter they hand to one shared helper, which
 * guards both against a destroyed object and links the tween to it. The shake instead works out
 * its whole path at the call, then tweens a progress from 0 to 1 along it.
 */
#include "engine/tween/tween_helpers.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/transform.h"

namespace engine::tween {

Tweener& tweener() {
  World* world = World::current();
  if (!world) throw std::logic_error("tweens need a live world");
  return installTweens(*world);
}

namespace {
// The lambdas hold a Ref because the tween can outlive the object: the link is checked only when
// the tween advances, while a rewind applies the start value without that check.
template <typename T, typename Get, typename Set>
Tween placement(Transform& target, Get get, Set set, T end, float duration) {
  Ref<Transform> ref(&target);
  return tweener()
      .to<T>([ref, get] { return ref ? get(*ref) : T{}; }, [ref, set](T v) { if (ref) set(*ref, v); }, end, duration)
      .setLink(ref);
}
}  // namespace

Tween moveTo(Transform& target, Vector3 position, float duration) {
  return placement<Vector3>(target, [](Transform& t) { return t.position(); },
                            [](Transform& t, Vector3 v) { t.setPosition(v); }, position, duration);
}

// Each write rereads the whole position and replaces one axis, so moveX and moveY can run together
// on one object.
Tween moveX(Transform& target, float x, float duration) {
  return placement<float>(target, [](Transform& t) { return t.position().x; },
                          [](Transform& t, float v) { Vector3 p = t.position(); p.x = v; t.setPosition(p); }, x, duration);
}
Tween moveY(Transform& target, float y, float duration) {
  return placement<float>(target, [](Transform& t) { return t.position().y; },
                          [](Transform& t, float v) { Vector3 p = t.position(); p.y = v; t.setPosition(p); }, y, duration);
}
Tween moveZ(Transform& target, float z, float duration) {
  return placement<float>(target, [](Transform& t) { return t.position().z; },
                          [](Transform& t, float v) { Vector3 p = t.position(); p.z = v; t.setPosition(p); }, z, duration);
}

Tween localMoveTo(Transform& target, Vector3 position, float duration) {
  return placement<Vector3>(target, [](Transform& t) { return t.localPosition(); },
                            [](Transform& t, Vector3 v) { t.setLocalPosition(v); }, position, duration);
}

// The angles become one quaternion at the call, so whole turns are lost: 270 degrees about an axis
// is the same end as -90.
Tween localRotateTo(Transform& target, Vector3 eulerDegrees, float duration) {
  return placement<Quaternion>(target, [](Transform& t) { return t.localRotation(); },
                               [](Transform& t, Quaternion q) { t.setLocalRotation(q); },
                               Quaternion::fromEuler(eulerDegrees), duration);
}

Tween rotateTo(Transform& target, Quaternion rotation, float duration) {
  return placement<Quaternion>(target, [](Transform& t) { return t.rotation(); },
                               [](Transform& t, Quaternion q) { t.setRotation(q); }, rotation, duration);
}

Tween scaleTo(Transform& target, Vector3 scale, float duration) {
  return placement<Vector3>(target, [](Transform& t) { return t.localScale(); },
                            [](Transform& t, Vector3 v) { t.setLocalScale(v); }, scale, duration);
}

// The random numbers are drawn at the call, so a restart repeats the same path. A vibrato of 10
// over 0.5 seconds gives 5 moves: 4 random points between two zero ones.
Tween shakePosition(Transform& target, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  World* world = World::current();
  if (!world) throw std::logic_error("tweens need a live world");
  // Offsets at evenly spaced points, the last one back at the origin.
  const int moves = std::max(2, static_cast<int>(std::lround(vibrato * std::max(duration, 0.0f))));
  auto points = std::make_shared<std::vector<Vector3>>();
  points->push_back(Vector3::zero());
  float heading = world->random().range(0.0f, 360.0f);
  for (int i = 1; i < moves; ++i) {
    heading = heading + 180.0f + world->random().range(-randomness, randomness);
    // With 5 moves the fade scales the points by 0.8, 0.6, 0.4 and 0.2.
    const float scale = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(moves) : 1.0f;
    const float pitch = world->random().range(-randomness, randomness) * 0.5f;
    const float yaw = heading * kDeg2Rad;
    const float up = pitch * kDeg2Rad;
    const Vector3 direction{std::cos(up) * std::cos(yaw), std::sin(up), std::cos(up) * std::sin(yaw)};
    points->push_back({direction.x * strength.x * scale, direction.y * strength.y * scale, direction.z * strength.z * scale});
  }
  points->push_back(Vector3::zero());
  Ref<Transform> ref(&target);
  auto origin = std::make_shared<Vector3>();
  Tween t = tweener()
                .to<float>([ref, origin] {
                             // The origin is where the object stands when the shake first starts.
                             if (ref) *origin = ref->position();
                             // The captured start is just the progress 0. The getter runs once, so
                             // a restarted shake still moves about the first origin.
                             return 0.0f;
                           },
                           [ref, points, origin](float progress) {
                             if (!ref) return;
                             const float segments = static_cast<float>(points->size() - 1);
                             const float at = std::clamp(progress, 0.0f, 1.0f) * segments;
                             // Progress 0.5 over 5 segments gives 2.5: segment 2, halfway.
                             // Progress 1 gives 5, which is held to segment 4 so that i + 1 stays
                             // a valid index.
                             const size_t i = std::min(static_cast<size_t>(at), points->size() - 2);
                             const Vector3 offset = lerpUnclamped((*points)[i], (*points)[i + 1], at - static_cast<float>(i));
                             ref->setPosition(*origin + offset);
                           },
                           1.0f, duration)
                .setEase(Ease::Linear)
                .setLink(ref);
  return t;
}

}  // namespace engine::tween
