#pragma once
// 2D vector: x right, y up (or x, z of the ground plane, see xz()).

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

  constexpr float sqrLength() const { return x * x + y * y; }
  float length() const { return std::sqrt(sqrLength()); }
  // Zero for vectors shorter than kEpsilon, so callers never divide by zero.
  Vector2 normalized() const {
    const float len = length();
    return len > kEpsilon ? Vector2{x / len, y / len} : Vector2{};
  }
  void normalize() { *this = normalized(); }

  constexpr float& operator[](int i) { return i == 0 ? x : y; }
  constexpr float operator[](int i) const { return i == 0 ? x : y; }

  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

  friend constexpr bool operator==(Vector2, Vector2) = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }

constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// z of the 3D cross product: positive when b is counter-clockwise from a.
constexpr float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
inline float distance(Vector2 a, Vector2 b) { return (a - b).length(); }

// Unsigned angle in degrees, [0, 180]; 0 if either vector is zero.
inline float angle(Vector2 a, Vector2 b) {
  if (a.sqrLength() * b.sqrLength() < 1e-30f) return 0.0f;
  // atan2 keeps precision for small angles where acos(dot) would not.
  return std::atan2(std::fabs(cross(a, b)), dot(a, b)) * kRad2Deg;
}
// Signed angle in degrees, positive counter-clockwise (from +x towards +y).
inline float signedAngle(Vector2 from, Vector2 to) {
  return angle(from, to) * sign(cross(from, to));
}

constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

// Moves by at most maxDelta and never past target.
inline Vector2 moveTowards(Vector2 current, Vector2 target, float maxDelta) {
  const Vector2 delta = target - current;
  const float sqr = delta.sqrLength();
  if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
  return current + delta / std::sqrt(sqr) * maxDelta;
}

inline Vector2 clampMagnitude(Vector2 v, float maxLength) {
  return v.sqrLength() > maxLength * maxLength ? v.normalized() * maxLength : v;
}
constexpr Vector2 reflect(Vector2 direction, Vector2 normal) {
  return direction - 2.0f * dot(normal, direction) * normal;
}
// Rotated 90 degrees counter-clockwise.
constexpr Vector2 perpendicular(Vector2 v) { return {-v.y, v.x}; }
constexpr Vector2 min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
constexpr Vector2 max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }

}  // namespace engine
