#pragma once
// Short forms on the current world's Tweener (added on first use), and tweens of
// placements. Placement tweens are linked to their object: they die quietly with it.
//
//   tween::to(getter, setter, end, seconds)       any value kind (float, vectors, Quaternion, Color)
//   tween::moveTo(transform, position, seconds)   world position; moveX/Y/Z for one axis
//   tween::localMoveTo, localRotateTo (Euler, shortest path), rotateTo (quaternion), scaleTo
//   tween::shakePosition(transform, seconds, strength, vibrato, randomness, fadeOut)
//   tween::timer(seconds), tween::sequence()
#include <utility>

#include "engine/core/world.h"
#include "engine/tween/tweener.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// The current world's Tweener.
Tweener& tweener();

template <typename T, typename Getter, typename Setter>
Tween to(Getter getter, Setter setter, T end, float duration) {
  return tweener().to<T>(std::move(getter), std::move(setter), std::move(end), duration);
}
template <typename T, typename Setter>
Tween fromTo(Setter setter, T start, T end, float duration) {
  return tweener().fromTo<T>(std::move(setter), std::move(start), std::move(end), duration);
}
inline Tween timer(float duration) { return tweener().timer(duration); }
inline Sequence sequence() { return tweener().sequence(); }

Tween moveTo(Transform& target, Vector3 position, float duration);
Tween moveX(Transform& target, float x, float duration);
Tween moveY(Transform& target, float y, float duration);
Tween moveZ(Transform& target, float z, float duration);
Tween localMoveTo(Transform& target, Vector3 position, float duration);
// Local rotation to Euler angles (degrees) along the shortest path.
Tween localRotateTo(Transform& target, Vector3 eulerDegrees, float duration);
// World rotation along the shortest path.
Tween rotateTo(Transform& target, Quaternion rotation, float duration);
Tween scaleTo(Transform& target, Vector3 scale, float duration);
// Shakes the world position about where it was at the start and ends there:
// `vibrato` moves per second of `strength` (units per axis), each turned by up to
// `randomness` degrees from the opposite of the previous move; with `fadeOut` the moves
// shrink to nothing. Random directions come from the world's seeded random numbers.
Tween shakePosition(Transform& target, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

}  // namespace engine::tween
