/*
 * Writes each math type as short text and returns the stream, so calls can be chained. Bounds, Ray
 * and Plane print their vectors through the Vector3 operator, which therefore has to be declared
 * above them. Numbers follow the stream's own precision, so printed values may be rounded.
 */
#pragma once
// Stream output for the math types, for logs, debug dumps and test messages.

#include <ostream>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }
inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline std::ostream& operator<<(std::ostream& os, Vector4 v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}
inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}
inline std::ostream& operator<<(std::ostream& os, Color c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}
// Extents are half-sizes: a box from 0 to 2 on every axis prints centre (1, 1, 1) and extents (1,
// 1, 1).
inline std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << "Center: " << b.center << ", Extents: " << b.extents;
}
inline std::ostream& operator<<(std::ostream& os, const Ray& r) {
  return os << "Origin: " << r.origin << ", Dir: " << r.direction;
}
inline std::ostream& operator<<(std::ostream& os, const Plane& p) {
  return os << "(normal:" << p.normal << ", distance:" << p.distance << ')';
}
// Reads by row and column, so the text shows mathematical rows although storage is column-major; a
// translation appears in the last column.
inline std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
  for (int r = 0; r < 4; ++r) {
    // Later rows start with a space to line up under the bracket. The last ends without a newline,
    // which is left to the caller.
    os << (r == 0 ? "[" : " ") << m(r, 0) << ' ' << m(r, 1) << ' ' << m(r, 2) << ' ' << m(r, 3)
       << (r == 3 ? "]" : "\n");
  }
  return os;
}

}  // namespace engine
