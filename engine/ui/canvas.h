#pragma once
// The root of an interface drawn over the screen. With a reference resolution the
// canvas scales its elements with the screen, matching width (0) or height (1).
#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
  Vector2 referenceResolution{0, 0};  // 0: no scaling
  float matchWidthOrHeight = 0.5f;

  float scaleFactor() const;
  Rect screenRect() const;

  static void describe(TypeBuilder<Canvas>& t);
};

}  // namespace engine
