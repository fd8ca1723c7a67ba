/*
 * Turns circles and boxes into line records appended to the caller's list, leaving what it already
 * holds.
 */
#include "game/actions/perception_drawing.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace game {

void PerceptionDrawing::Circle(std::vector<RayToDraw>& lines, engine::Vector3 center, float radius,
                               engine::Color color) {
  constexpr int kSegments = 16;
  auto point = [&](int i) {
    const float a = 2.0f * engine::kPi * static_cast<float>(i) / kSegments;
    // Sixteen steps of 22.5 degrees; point(16) is a full turn, so the last segment closes the
    // ring.
    return center + engine::Vector3{std::cos(a) * radius, 0.0f, std::sin(a) * radius};
  };
  for (int i = 0; i < kSegments; ++i) lines.push_back(RayToDraw{point(i), point(i + 1), color});
}

void PerceptionDrawing::Box(std::vector<RayToDraw>& lines, engine::Vector3 center, engine::Vector3 halfExtents,
                            engine::Quaternion rotation, engine::Color color) {
  // Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 (binary 101) is +x, -y,
  // +z.
  auto corner = [&](int i) {
    const engine::Vector3 local{(i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                                (i & 4) ? halfExtents.z : -halfExtents.z};
    return center + rotation * local;
  };
  // Corners that differ in one bit share an edge.
  for (int i = 0; i < 8; ++i)
    for (int bit = 1; bit < 8; bit <<= 1)
      if (!(i & bit)) lines.push_back(RayToDraw{corner(i), corner(i | bit), color});
}

}  // namespace game
