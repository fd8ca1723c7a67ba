#pragma once
// 4x4 matrix acting on column vectors (p' = M * p), stored column-major as
// OpenGL expects. Camera conventions: view space is left-handed, looking down
// +z (points in front of the camera have positive view z); clip z is in [-1, 1].

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct Matrix4x4 {
  // values[col * 4 + row].
  float values[16] = {};

  constexpr float& operator()(int row, int col) { return values[col * 4 + row]; }
  constexpr float operator()(int row, int col) const { return values[col * 4 + row]; }
  constexpr float& m(int row, int col) { return values[col * 4 + row]; }
  constexpr float m(int row, int col) const { return values[col * 4 + row]; }

  constexpr Vector4 column(int col) const {
    return {values[col * 4], values[col * 4 + 1], values[col * 4 + 2], values[col * 4 + 3]};
  }
  constexpr Vector4 row(int r) const { return {values[r], values[4 + r], values[8 + r], values[12 + r]}; }
  constexpr void setColumn(int col, Vector4 v) {
    values[col * 4] = v.x;
    values[col * 4 + 1] = v.y;
    values[col * 4 + 2] = v.z;
    values[col * 4 + 3] = v.w;
  }
  constexpr void setRow(int r, Vector4 v) {
    values[r] = v.x;
    values[4 + r] = v.y;
    values[8 + r] = v.z;
    values[12 + r] = v.w;
  }

  static constexpr Matrix4x4 identity() {
    Matrix4x4 r;
    r.values[0] = r.values[5] = r.values[10] = r.values[15] = 1.0f;
    return r;
  }
  static constexpr Matrix4x4 translate(Vector3 t) {
    Matrix4x4 r = identity();
    r.setColumn(3, {t.x, t.y, t.z, 1.0f});
    return r;
  }
  static constexpr Matrix4x4 scale(Vector3 s) {
    Matrix4x4 r;
    r.values[0] = s.x;
    r.values[5] = s.y;
    r.values[10] = s.z;
    r.values[15] = 1.0f;
    return r;
  }
  static constexpr Matrix4x4 rotate(Quaternion q) { return trs(Vector3::zero(), q, Vector3::one()); }
  // Scale, then rotate, then translate.
  static constexpr Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
  // Perspective projection; fovY in degrees, view space looking down +z.
  static Matrix4x4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
  // Orthographic projection of the view-space box onto clip space.
  static constexpr Matrix4x4 orthographic(float left, float right, float bottom, float top, float nearPlane,
                                          float farPlane);
  // World-to-view matrix of a camera at eye looking at target (same
  // degenerate-case handling as Quaternion::lookRotation).
  static Matrix4x4 lookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::up());

  constexpr Matrix4x4 transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
      for (int rr = 0; rr < 4; ++rr) r(rr, c) = (*this)(c, rr);
    return r;
  }
  constexpr float determinant() const;
  // The zero matrix when this one is singular.
  constexpr Matrix4x4 inverse() const;

  // Transforms a point and divides by w (unless w is zero).
  constexpr Vector3 multiplyPoint(Vector3 p) const {
    const Vector3 v = multiplyPoint3x4(p);
    const float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
    return w != 0.0f ? v / w : v;
  }
  // Transforms a point by the affine part only (ignores the bottom row).
  constexpr Vector3 multiplyPoint3x4(Vector3 p) const {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
  }
  // Transforms a direction: no translation.
  constexpr Vector3 multiplyVector(Vector3 v) const {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
  }

  friend constexpr bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      r(row, c) = a(row, 0) * b(0, c) + a(row, 1) * b(1, c) + a(row, 2) * b(2, c) + a(row, 3) * b(3, c);
    }
  }
  return r;
}
constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

constexpr Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion q, Vector3 s) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 r;
  r.setColumn(0, Vector4{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f} * s.x);
  r.setColumn(1, Vector4{2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f} * s.y);
  r.setColumn(2, Vector4{2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f} * s.z);
  r.setColumn(3, {position.x, position.y, position.z, 1.0f});
  return r;
}

inline Matrix4x4 Matrix4x4::perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
  const float f = 1.0f / std::tan(fovYDegrees * kDeg2Rad * 0.5f);
  const float depth = farPlane - nearPlane;
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // view z = near -> clip z / w = -1; view z = far -> +1.
  r(2, 2) = (farPlane + nearPlane) / depth;
  r(2, 3) = -2.0f * farPlane * nearPlane / depth;
  r(3, 2) = 1.0f;  // w = view z
  return r;
}

constexpr Matrix4x4 Matrix4x4::orthographic(float left, float right, float bottom, float top, float nearPlane,
                                            float farPlane) {
  Matrix4x4 r = identity();
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = 2.0f / (farPlane - nearPlane);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return r;
}

inline Matrix4x4 Matrix4x4::lookAt(Vector3 eye, Vector3 target, Vector3 up) {
  const Quaternion q = Quaternion::lookRotation(target - eye, up);
  // Inverse of the camera's rigid placement: transpose the rotation, undo the translation.
  const Vector3 r = q * Vector3::right();
  const Vector3 u = q * Vector3::up();
  const Vector3 f = q * Vector3::forward();
  Matrix4x4 v = identity();
  v.setRow(0, {r.x, r.y, r.z, -dot(r, eye)});
  v.setRow(1, {u.x, u.y, u.z, -dot(u, eye)});
  v.setRow(2, {f.x, f.y, f.z, -dot(f, eye)});
  return v;
}

namespace detail {
// The 2x2 minors of rows 0-1 and rows 2-3 that both the determinant and the
// inverse are built from (Laplace expansion along the top two rows).
struct Minors {
  float s[6];
  float c[6];
};
constexpr Minors minors(const Matrix4x4& a) {
  return {{a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1), a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2),
           a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3), a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2),
           a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3), a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3)},
          {a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1), a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2),
           a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3), a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2),
           a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3), a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)}};
}
constexpr float determinant(const Minors& k) {
  return k.s[0] * k.c[5] - k.s[1] * k.c[4] + k.s[2] * k.c[3] + k.s[3] * k.c[2] - k.s[4] * k.c[1] +
         k.s[5] * k.c[0];
}
}  // namespace detail

constexpr float Matrix4x4::determinant() const { return detail::determinant(detail::minors(*this)); }

constexpr Matrix4x4 Matrix4x4::inverse() const {
  const detail::Minors k = detail::minors(*this);
  const float det = detail::determinant(k);
  Matrix4x4 r;
  if (det == 0.0f) return r;
  const float inv = 1.0f / det;
  const Matrix4x4& a = *this;
  const float* s = k.s;
  const float* c = k.c;
  r(0, 0) = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * inv;
  r(0, 1) = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * inv;
  r(0, 2) = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * inv;
  r(0, 3) = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * inv;
  r(1, 0) = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * inv;
  r(1, 1) = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * inv;
  r(1, 2) = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * inv;
  r(1, 3) = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * inv;
  r(2, 0) = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * inv;
  r(2, 1) = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * inv;
  r(2, 2) = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * inv;
  r(2, 3) = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * inv;
  r(3, 0) = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * inv;
  r(3, 1) = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * inv;
  r(3, 2) = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * inv;
  r(3, 3) = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * inv;
  return r;
}

}  // namespace engine
