#pragma once
// 3D vector in the engine's left-handed frame: x right, y up, z forward.

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  constexpr float sqrLength() const { return x * x + y * y + z * z; }
  float length() const { return std::sqrt(sqrLength()); }
  // Zero for vectors shorter than kEpsilon, so callers never divide by zero.
  Vector3 normalized() const {
    const float len = length();
    return len > kEpsilon ? Vector3{x / len, y / len, z / len} : Vector3{};
  }
  void normalize() { *this = normalized(); }

  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

  friend constexpr bool operator==(Vector3, Vector3) = default;
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }

constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The usual formula; in this left-handed frame cross(right, up) == forward.
constexpr Vector3 cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vector3 a, Vector3 b) { return (a - b).length(); }

// Unsigned angle in degrees, [0, 180]; 0 if either vector is zero.
inline float angle(Vector3 a, Vector3 b) {
  if (a.sqrLength() * b.sqrLength() < 1e-30f) return 0.0f;
  // atan2 keeps precision for small angles where acos(dot) would not.
  return std::atan2(cross(a, b).length(), dot(a, b)) * kRad2Deg;
}
// Angle in degrees whose sign follows angleAxis about `axis`:
// signedAngle(forward, right, up) == +90, as +90 about +y turns +z to +x.
inline float signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return angle(from, to) * sign(dot(axis, cross(from, to)));
}

constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

// Moves by at most maxDelta and never past target.
inline Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta) {
  const Vector3 delta = target - current;
  const float sqr = delta.sqrLength();
  if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
  return current + delta / std::sqrt(sqr) * maxDelta;
}

// Turns current towards target by at most maxRadiansDelta and changes its
// length towards target's by at most maxMagnitudeDelta; never overshoots.
// When either vector is zero there is no direction to turn, so it moves
// like moveTowards with maxMagnitudeDelta.
inline Vector3 rotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                             float maxMagnitudeDelta) {
  const float currentLength = current.length();
  const float targetLength = target.length();
  if (currentLength <= kEpsilon || targetLength <= kEpsilon) {
    return moveTowards(current, target, maxMagnitudeDelta);
  }
  const Vector3 from = current / currentLength;
  const Vector3 to = target / targetLength;
  const float cosAngle = clamp(dot(from, to), -1.0f, 1.0f);
  const float between = std::atan2(cross(from, to).length(), cosAngle);
  const float newLength = moveTowards(currentLength, targetLength, maxMagnitudeDelta);
  if (between <= maxRadiansDelta) return to * newLength;

  // Unit vector perpendicular to `from` in the plane of the turn.
  Vector3 side = to - from * cosAngle;
  if (side.sqrLength() < 1e-12f) {  // opposite directions: any perpendicular will do
    side = cross(from, std::fabs(from.y) < 0.99f ? Vector3::up() : Vector3::right());
  }
  side.normalize();
  // A negative step turns away, but never further than the opposite direction.
  const float step = maxRadiansDelta < between - kPi ? between - kPi : maxRadiansDelta;
  return (from * std::cos(step) + side * std::sin(step)) * newLength;
}

// Component of v along onNormal (zero when onNormal is zero).
inline Vector3 project(Vector3 v, Vector3 onNormal) {
  const float sqr = dot(onNormal, onNormal);
  if (sqr < kEpsilon * kEpsilon) return Vector3{};
  return onNormal * (dot(v, onNormal) / sqr);
}
inline Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }
constexpr Vector3 reflect(Vector3 direction, Vector3 normal) {
  return direction - 2.0f * dot(normal, direction) * normal;
}
inline Vector3 clampMagnitude(Vector3 v, float maxLength) {
  return v.sqrLength() > maxLength * maxLength ? v.normalized() * maxLength : v;
}
constexpr Vector3 min(Vector3 a, Vector3 b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vector3 max(Vector3 a, Vector3 b) {
  return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

// Conversions between 2D and 3D are explicit so the dropped axis is visible.
constexpr Vector2 toVector2(Vector3 v) { return {v.x, v.y}; }
// The ground-plane part: (x, z).
constexpr Vector2 xz(Vector3 v) { return {v.x, v.z}; }
constexpr Vector3 toVector3(Vector2 v, float z = 0.0f) { return {v.x, v.y, z}; }
// Ground-plane vector back into 3D: (x, y, v.y).
constexpr Vector3 fromXZ(Vector2 v, float y = 0.0f) { return {v.x, y, v.y}; }

}  // namespace engine
