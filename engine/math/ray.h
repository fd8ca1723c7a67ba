#pragma once
// Half-line from origin along a unit direction.

#include "engine/math/vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  // The direction is normalised (a zero direction stays zero).
  Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin), direction(rayDirection.normalized()) {}

  constexpr Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
