#pragma once
// Plane of points p with dot(normal, p) + distance == 0; normal is unit length.
// Signed distances are positive on the side the normal points to.

#include <cmath>

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0.0f;

  constexpr Plane() = default;
  Plane(Vector3 planeNormal, float planeDistance) : normal(planeNormal.normalized()), distance(planeDistance) {}
  Plane(Vector3 planeNormal, Vector3 point)
      : normal(planeNormal.normalized()), distance(-dot(normal, point)) {}
  // Normal is cross(b - a, c - a), normalised.
  Plane(Vector3 a, Vector3 b, Vector3 c)
      : normal(cross(b - a, c - a).normalized()), distance(-dot(normal, a)) {}

  constexpr float getDistanceToPoint(Vector3 point) const { return dot(normal, point) + distance; }
  // True on the side the normal points to.
  constexpr bool getSide(Vector3 point) const { return getDistanceToPoint(point) > 0.0f; }
  constexpr Vector3 closestPointOnPlane(Vector3 point) const {
    return point - normal * getDistanceToPoint(point);
  }
  Plane flipped() const { return Plane(-normal, -distance); }

  // Distance along the ray to the plane in `enter`. Returns true only for a
  // hit in front of the origin. Parallel: false and enter = 0. Pointing
  // away: false and enter is the negative distance behind the origin, which
  // callers use to tell the two misses apart.
  bool raycast(const Ray& ray, float& enter) const {
    const float along = dot(ray.direction, normal);
    const float toPlane = -getDistanceToPoint(ray.origin);
    if (std::fabs(along) < 1e-6f) {
      enter = 0.0f;
      return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
  }
};

}  // namespace engine
