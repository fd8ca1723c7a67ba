#pragma once
// Axis-aligned box given by its centre and half-size (extents).

#include <cmath>
#include <utility>

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  static constexpr Bounds fromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr void setMinMax(Vector3 lo, Vector3 hi) { *this = fromMinMax(lo, hi); }

  // Grows the box just enough to hold the point or box.
  constexpr void encapsulate(Vector3 point) {
    setMinMax(engine::min(min(), point), engine::max(max(), point));
  }
  constexpr void encapsulate(const Bounds& other) {
    setMinMax(engine::min(min(), other.min()), engine::max(max(), other.max()));
  }
  // Adds amount to the size on every axis (half of it on each side).
  constexpr void expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
  constexpr void expand(Vector3 amount) { extents += amount * 0.5f; }

  // Points on the faces count as inside.
  constexpr bool contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Touching boxes intersect.
  constexpr bool intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
  }
  // Nearest point of the box (the point itself when inside).
  constexpr Vector3 closestPoint(Vector3 p) const {
    return engine::max(min(), engine::min(max(), p));
  }
  constexpr float sqrDistance(Vector3 p) const { return (closestPoint(p) - p).sqrLength(); }

  // True when the ray meets the box at or ahead of its origin; `distance`
  // (optional) receives the entry distance, 0 when the origin is inside.
  bool intersectRay(const Ray& ray, float* distance = nullptr) const {
    const Vector3 lo = min(), hi = max();
    float tNear = 0.0f;
    float tFar = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
      const float o = ray.origin[axis];
      const float d = ray.direction[axis];
      if (std::fabs(d) < 1e-12f) {  // parallel to this slab: inside it or never
        if (o < lo[axis] || o > hi[axis]) return false;
        continue;
      }
      float t0 = (lo[axis] - o) / d;
      float t1 = (hi[axis] - o) / d;
      if (t0 > t1) std::swap(t0, t1);
      if (t0 > tNear) tNear = t0;
      if (t1 < tFar) tFar = t1;
      if (tNear > tFar) return false;
    }
    if (distance) *distance = tNear;
    return true;
  }

  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
