#pragma once
// A polyline through a list of points, drawn `width` units wide in `color`.
//
// Authored as {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 5]],
// "width": 0.1, "color": [1, 1, 0, 1], "useWorldSpace": true, "glow": 0}. With
// useWorldSpace off the points are in the object's local space. A `glow` above 0 makes
// the line shine: a halo `glow` times as wide is added over what lies behind it, and
// the core is drawn brighter.
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows with points at the origin or drops the last points.
  void setPositionCount(int count);
  // Out-of-range indices are ignored / read as zero.
  void setPosition(int index, Vector3 position);
  Vector3 getPosition(int index) const;
  // The points in world space.
  std::vector<Vector3> worldPositions() const;

  Bounds bounds() const override;

  static void describe(TypeBuilder<LineRenderer>& t);

  std::vector<Vector3> positions;
  float width = 0.1f;
  Color color = Color::white();
  bool useWorldSpace = true;
  float glow = 0;
};

}  // namespace engine
