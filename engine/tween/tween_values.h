#pragma once
// How each kind of tweened value moves from its start to its end. Rotations take the
// shortest path; eases that overshoot (back, elastic) extrapolate past the end.
#include "engine/math/math.h"

namespace engine {

template <typename T>
struct TweenValue {
  static T interpolate(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T offset(const T& start, const T& by) { return start + by; }
};

template <>
struct TweenValue<Quaternion> {
  static Quaternion interpolate(const Quaternion& a, const Quaternion& b, float t) { return slerpUnclamped(a, b, t); }
  static Quaternion offset(const Quaternion& start, const Quaternion& by) { return start * by; }
};

}  // namespace engine
