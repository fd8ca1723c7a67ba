/*
 * Keeps the points of a line and gives them, and a box around them, in world space. worldPositions
 * converts local points through the transform, and bounds builds on its result, so it needs no
 * case of its own for useWorldSpace. Access by index is checked against the current point count.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

// A negative count would turn into a huge size_t, so it is treated as 0.
void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::setPosition(int index, Vector3 position) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::getPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3::zero();
}

std::vector<Vector3> LineRenderer::worldPositions() const {
  if (useWorldSpace) return positions;
  std::vector<Vector3> out;
  out.reserve(positions.size());
  for (const Vector3& p : positions) out.push_back(transform().transformPoint(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  const auto points = worldPositions();
  // Without points there is no first one to start from; the box shrinks to the object's position.
  if (points.empty()) return {transform().position(), Vector3::zero()};
  Vector3 lo = points.front(), hi = points.front();
  for (const Vector3& p : points) {
    lo = min(lo, p);
    hi = max(hi, p);
  }
  Bounds b = Bounds::fromMinMax(lo, hi);
  // The points describe only the centre line, so the box is grown by the width to allow for the
  // drawn thickness.
  b.expand(width);
  return b;
}

void LineRenderer::describe(TypeBuilder<LineRenderer>& t) {
  t.field("positions", &LineRenderer::positions);
  t.field("width", &LineRenderer::width);
  t.field("color", &LineRenderer::color);
  t.field("useWorldSpace", &LineRenderer::useWorldSpace);
  t.field("glow", &LineRenderer::glow);
}

}  // namespace engine
