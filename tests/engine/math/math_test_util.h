#pragma once
// Tolerant comparisons for the math tests.

#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "engine/math/print.h"

namespace engine::test {

inline constexpr float kTol = 1e-4f;

inline ::testing::AssertionResult near(Vector3 a, Vector3 b, float tol = kTol) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << a << " vs " << b;
}

inline ::testing::AssertionResult near(Vector2 a, Vector2 b, float tol = kTol) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

// Same rotation: q and -q are equal here. Compares the images of the three axes.
inline ::testing::AssertionResult sameRotation(Quaternion a, Quaternion b, float tol = kTol) {
  for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
    if (!near(a * axis, b * axis, tol)) {
      return ::testing::AssertionFailure() << a << " vs " << b << " differ on axis " << axis;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engine::test
