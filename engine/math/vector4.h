/*
 * Does four-component float arithmetic on plain values: the binary operators and free functions
 * take copies and return new vectors, while the compound assignments and normalize work in place.
 * w is treated like the other three components throughout, in lengths and dot products too, so a
 * point with w = 1 lies one unit away from the direction with the same x, y and z. The conversions
 * at the end cross to and from 3D, with w given explicitly on the way in.
 */
#pragma once
// 4D vector: homogeneous points (w = 1) and directions (w = 0), shader values.

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  constexpr float sqrLength() const { return x * x + y * y + z * z + w * w; }
  float length() const { return std::sqrt(sqrLength()); }
  // Zero for vectors shorter than kEpsilon, so callers never divide by zero.
  Vector4 normalized() const {
    const float len = length();
    return len > kEpsilon ? Vector4{x / len, y / len, z / len, w / len} : Vector4{};
  }
  void normalize() { *this = normalized(); }

  // Every index other than 0, 1 and 2 selects w; there is no range check.
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
  constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

  friend constexpr bool operator==(Vector4, Vector4) = default;
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }

constexpr Vector4 scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
constexpr float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
inline float distance(Vector4 a, Vector4 b) { return (a - b).length(); }
constexpr Vector4 lerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
// t is clamped to [0, 1] first, so t = 1.5 gives b; lerpUnclamped would go half the distance
// beyond it.
constexpr Vector4 lerp(Vector4 a, Vector4 b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
inline Vector4 moveTowards(Vector4 current, Vector4 target, float maxDelta) {
  const Vector4 delta = target - current;
  const float sqr = delta.sqrLength();
  // Comparing squares avoids the root when the target is in reach, and returning target itself
  // avoids rounding drift. From zero to (3, 4, 0, 0) sqr is 25: a maxDelta of 5 arrives, 2.5 gives
  // (1.5, 2, 0, 0). A negative maxDelta skips the second test and moves away from target.
  if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
  return current + delta / std::sqrt(sqr) * maxDelta;
}
constexpr Vector4 min(Vector4 a, Vector4 b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
}
constexpr Vector4 max(Vector4 a, Vector4 b) {
  return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
}

constexpr Vector4 toVector4(Vector3 v, float w) { return {v.x, v.y, v.z, w}; }
// Drops w without dividing by it.
constexpr Vector3 toVector3(Vector4 v) { return {v.x, v.y, v.z}; }

}  // namespace engine
