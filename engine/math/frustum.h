#pragma once
// View-frustum planes from a view-projection matrix, and box culling.

#include <array>
#include <cmath>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/plane.h"

namespace engine {

enum FrustumPlane { kFrustumLeft, kFrustumRight, kFrustumBottom, kFrustumTop, kFrustumNear, kFrustumFar };

// Planes in the order left, right, bottom, top, near, far, with normals
// pointing into the frustum (positive distance = inside). Works for the
// engine's clip space, z in [-1, 1].
inline std::array<Plane, 6> calculateFrustumPlanes(const Matrix4x4& viewProjection) {
  const Vector4 r0 = viewProjection.row(0), r1 = viewProjection.row(1);
  const Vector4 r2 = viewProjection.row(2), r3 = viewProjection.row(3);
  // Inside means -w <= x, y, z <= w for clip = M * p: each bound is a plane.
  const Vector4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  std::array<Plane, 6> planes;
  for (int i = 0; i < 6; ++i) {
    const Vector3 n{raw[i].x, raw[i].y, raw[i].z};
    const float len = n.length();
    planes[i] = len > 0.0f ? Plane(n, raw[i].w / len) : Plane(n, raw[i].w);
  }
  return planes;
}

// False only when the box lies wholly outside one plane; conservative, so a
// box near a frustum corner may pass while being outside.
inline bool testPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
  for (const Plane& p : planes) {
    const Vector3& n = p.normal;
    const float reach = bounds.extents.x * std::fabs(n.x) + bounds.extents.y * std::fabs(n.y) +
                        bounds.extents.z * std::fabs(n.z);
    if (p.getDistanceToPoint(bounds.center) + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
