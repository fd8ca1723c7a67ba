#pragma once
// Placement of an interface element inside its parent's rectangle.
//
// The anchors (0–1 of the parent's size) fix where the element's corners sit in the
// parent; with equal anchors the element has the size `sizeDelta`, otherwise
// `sizeDelta` is added to the anchored span. `anchoredPosition` moves the pivot away
// from the anchor point; the pivot (0–1 of the element's size) is the point that
// `anchoredPosition` places. The root is the canvas, which covers the screen.
#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};
  Vector2 pivot{0.5f, 0.5f};

  // The element's rectangle in screen pixels.
  Rect screenRect() const;
  // The upper-right corner's offset from its anchor; setting it moves that corner only
  // (the lower-left corner stays where it is).
  Vector2 offsetMax() const;
  void setOffsetMax(Vector2 value);
  // The canvas this element belongs to (self or nearest ancestor), or null.
  Canvas* canvas() const;

  static void describe(TypeBuilder<RectTransform>& t);
};

}  // namespace engine
