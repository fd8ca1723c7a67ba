#pragma once
// Rotation quaternion (x, y, z, w), w the scalar part; same layout as Bullet's.
// a * b applies b first, then a. Rotation of +90 degrees about +y turns +z to +x.
// Euler angles are degrees applied z, then x, then y: q = qY * qX * qZ.

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion identity() { return {}; }
  // Identity when the axis is zero.
  static Quaternion angleAxis(float degrees, Vector3 axis);
  static Quaternion fromEuler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion fromEuler(Vector3 degrees) { return fromEuler(degrees.x, degrees.y, degrees.z); }
  // Rotation whose forward (+z) is `forward` and whose up leans towards `up`.
  // Zero forward gives identity; forward parallel to up gives the shortest
  // turn from +z onto forward.
  static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // Shortest rotation turning direction `from` onto `to`; identity if either is zero.
  static Quaternion fromToRotation(Vector3 from, Vector3 to);
  // From an orthonormal basis: the images of +x, +y and +z.
  static Quaternion fromAxes(Vector3 right, Vector3 up, Vector3 forward);

  // Euler angles in degrees, each in [0, 360); x comes back in [0, 90] or [270, 360).
  Vector3 euler() const;
  // Angle in degrees, [0, 360], and unit axis (+x when the angle is zero).
  void toAngleAxis(float& degrees, Vector3& axis) const;

  // Identity for a zero quaternion.
  Quaternion normalized() const {
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    return len > 1e-12f ? Quaternion{x / len, y / len, z / len, w / len} : Quaternion{};
  }
  void normalize() { *this = normalized(); }

  // Exact component comparison; q and -q are the same rotation but compare unequal.
  friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

// The products and the inverse are forced inline: the physics step's joint drives
// chain a dozen of them per joint, and the step is too large a function for the
// compiler to inline them on its own.

// Hamilton product: a * b applies b, then a.
[[gnu::always_inline]] constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }

// Rotates v by the unit quaternion q.
[[gnu::always_inline]] constexpr Vector3 operator*(Quaternion q, Vector3 v) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = 2.0f * cross(u, v);
  return v + q.w * t + cross(u, t);
}

constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Identity for a zero quaternion.
[[gnu::always_inline]] constexpr Quaternion inverse(Quaternion q) {
  const float n = dot(q, q);
  if (n < 1e-24f) return Quaternion{};
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

// Angle in degrees, [0, 180], of the rotation taking a to b.
inline float angle(Quaternion a, Quaternion b) {
  const Quaternion r{-a.x, -a.y, -a.z, a.w};  // the scale cancels in atan2 below
  const Quaternion d = r * b;
  const float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return 2.0f * std::atan2(v, std::fabs(d.w)) * kRad2Deg;
}

namespace detail {
constexpr Quaternion weighted(Quaternion a, float wa, Quaternion b, float wb) {
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}
}  // namespace detail

// Spherical interpolation along the shortest path; t is not clamped.
inline Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosTheta = dot(a, b);
  float signB = 1.0f;
  if (cosTheta < 0.0f) {  // q and -q are the same rotation: take the short way
    cosTheta = -cosTheta;
    signB = -1.0f;
  }
  // Nearly equal: linear is exact enough and avoids 0/0. At either end (t = 0 or 1) the
  // spherical weights below are exactly the linear ones (1 and 0, or 0 and 1), so the
  // ends skip the trigonometry: a blend held at rest asks for t = 0 every step.
  if (cosTheta > 0.9995f || t == 0.0f || t == 1.0f) {
    return detail::weighted(a, 1.0f - t, b, signB * t).normalized();
  }
  const float theta = std::acos(cosTheta);
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return detail::weighted(a, wa, b, signB * wb).normalized();
}
// Spherical interpolation along the shortest path; t clamped to [0, 1].
inline Quaternion slerp(Quaternion a, Quaternion b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

// Normalised linear interpolation along the shortest path; t clamped to [0, 1].
inline Quaternion lerp(Quaternion a, Quaternion b, float t) {
  t = clamp01(t);
  const float signB = dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return detail::weighted(a, 1.0f - t, b, signB * t).normalized();
}

// Turns from towards to by at most maxDegreesDelta; never overshoots.
inline Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float between = angle(from, to);
  if (between == 0.0f) return to;
  const float t = maxDegreesDelta / between;
  return t >= 1.0f ? to : slerpUnclamped(from, to, t);  // lands exactly on `to`
}

inline Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n == Vector3::zero()) return Quaternion{};
  const float half = degrees * kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

inline Quaternion Quaternion::fromEuler(float xDegrees, float yDegrees, float zDegrees) {
  const float hx = xDegrees * kDeg2Rad * 0.5f, hy = yDegrees * kDeg2Rad * 0.5f, hz = zDegrees * kDeg2Rad * 0.5f;
  const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
  const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
  const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;  // z first, then x, then y
}

inline Quaternion Quaternion::fromAxes(Vector3 r, Vector3 u, Vector3 f) {
  // Columns of the rotation matrix are r, u, f; m(row, col) below.
  const float m00 = r.x, m10 = r.y, m20 = r.z;
  const float m01 = u.x, m11 = u.y, m21 = u.z;
  const float m02 = f.x, m12 = f.y, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Pick the largest of w, x, y, z to divide by, for precision.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

inline Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return Quaternion{};
  const float d = dot(a, b);
  if (d < -1.0f + 1e-6f) {  // opposite: half a turn about any perpendicular axis
    Vector3 axis = cross(a, Vector3::right());
    if (axis.sqrLength() < 1e-6f) axis = cross(a, Vector3::up());
    return angleAxis(180.0f, axis);
  }
  const Vector3 c = cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

inline Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return Quaternion{};
  Vector3 r = cross(up.normalized(), f);
  if (r.sqrLength() < 1e-12f) return fromToRotation(Vector3::forward(), f);
  r.normalize();
  return fromAxes(r, cross(f, r), f);
}

inline Vector3 Quaternion::euler() const {
  // Worked in double: near x = +-90 degrees y and z are ill-conditioned.
  struct Q {
    double x, y, z, w;
  };
  const auto mul = [](Q a, Q b) {
    return Q{a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
             a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  };
  const Quaternion n = normalized();
  const Q q{n.x, n.y, n.z, n.w};
  // Middle row of the rotation matrix R = Ry * Rx * Rz is (cos x sin z, cos x cos z, -sin x).
  const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
  const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
  const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
  const double cosX = std::hypot(m10, m11);
  const double ax = std::atan2(-m12, cosX);
  // At x = +-90 degrees only y - z (or y + z) is defined: put it all in y.
  const double az = cosX > 1e-6 ? std::atan2(m10, m11) : 0.0;
  // What is left after undoing x and z is a turn about y; reading it off the
  // remainder keeps the three angles consistent even where z is imprecise.
  const Q qx{std::sin(ax / 2), 0, 0, std::cos(ax / 2)};
  const Q qz{0, 0, std::sin(az / 2), std::cos(az / 2)};
  const Q xz = mul(qx, qz);
  const Q rest = mul(q, Q{-xz.x, -xz.y, -xz.z, xz.w});
  const double ay = 2.0 * std::atan2(rest.y, rest.w);
  const auto wrap = [](double radians) {
    double d = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (d < 0.0) d += 360.0;
    const float f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
  };
  return {wrap(ax), wrap(ay), wrap(az)};
}

inline void Quaternion::toAngleAxis(float& degrees, Vector3& axis) const {
  const Quaternion n = normalized();
  const float s = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  degrees = 2.0f * std::atan2(s, n.w) * kRad2Deg;
  axis = s > 1e-7f ? Vector3{n.x / s, n.y / s, n.z / s} : Vector3::right();
}

}  // namespace engine
