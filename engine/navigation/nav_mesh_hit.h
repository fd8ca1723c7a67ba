#pragma once
// The answer of a nearest-point search on a navigation mesh.
#include <cstdint>

#include "engine/math/vector3.h"

namespace engine {

struct NavMeshHit {
  bool hit = false;
  Vector3 position;     // the nearest point on the mesh
  float distance = 0;   // from the query point to `position`
  int area = -1;        // area of the polygon found
  uint32_t mask = 0;    // navAreaBit(area)
};

}  // namespace engine
