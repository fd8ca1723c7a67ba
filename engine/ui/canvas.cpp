#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

Rect Canvas::screenRect() const {
  const Input& input = inputOf(world());
  return Rect{0, 0, static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const Rect screen = screenRect();
  // Blend the width and height ratios in log space, so halving one and doubling the
  // other cancel out at a match of 0.5.
  const float w = std::log2(screen.width / referenceResolution.x);
  const float h = std::log2(screen.height / referenceResolution.y);
  return std::pow(2.0f, w + (h - w) * matchWidthOrHeight);
}

void Canvas::describe(TypeBuilder<Canvas>& t) {
  t.field("sortingOrder", &Canvas::sortingOrder);
  t.field("referenceResolution", &Canvas::referenceResolution);
  t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

}  // namespace engine
