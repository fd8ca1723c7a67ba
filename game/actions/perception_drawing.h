#pragma once
// Debug outlines of the perceptions' shapes as line records.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "game/actions/ray_to_draw.h"

namespace game {

struct PerceptionDrawing {
  // A horizontal circle of 16 segments.
  static void Circle(std::vector<RayToDraw>& lines, engine::Vector3 center, float radius, engine::Color color);
  // The 12 edges of a rotated box.
  static void Box(std::vector<RayToDraw>& lines, engine::Vector3 center, engine::Vector3 halfExtents,
                  engine::Quaternion rotation, engine::Color color);
};

}  // namespace game
