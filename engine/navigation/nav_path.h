#pragma once
// The result of a path query: how far it got and the corners to walk through.
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

enum class NavPathStatus {
  Complete = 0,  // the corners end at the destination
  Partial = 1,   // the destination is unreachable; the corners end at the nearest reachable point
  Invalid = 2,   // no path: an end point is off the mesh, or nothing was computed
};

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  // Start (on the mesh), every turn, and the end; empty when invalid.
  std::vector<Vector3> corners;

  void clear() {
    status = NavPathStatus::Invalid;
    corners.clear();
  }
  // Sum of the straight distances between consecutive corners.
  float length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += distance(corners[i - 1], corners[i]);
    return total;
  }
};

}  // namespace engine
