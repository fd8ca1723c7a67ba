#pragma once
// A point of a spline with its frame: where it is, which way the curve runs, and the
// segment and parameter it was taken at.
#include "engine/math/vector3.h"

namespace game {

struct SplinePoint {
  engine::Vector3 position;
  engine::Vector3 tangent;
  engine::Vector3 normal;
  engine::Vector3 binormal;
  int i = 0;    // segment index
  float t = 0;  // parameter within the segment, 0 to 1
};

}  // namespace game
