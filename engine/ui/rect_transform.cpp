/*
 * Turns anchors, pivot and size into a pixel rectangle: the parent's rectangle is resolved first,
 * recursively up to the canvas, and the element is then placed inside it. Nothing is cached here,
 * so each call walks the ancestors again and sees the current field values. Anchors are fractions
 * of the parent, while sizes and offsets are multiplied by the canvas scale.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

Canvas* RectTransform::canvas() const { return object().getComponentInParent<Canvas>(true); }

Rect RectTransform::screenRect() const {
  // The parent's rectangle: the nearest ancestor element, else the canvas (the screen).
  Rect parent;
  // Without a canvas the scale stays 1 and, unless an ancestor element is found, the parent is an
  // empty rectangle at the origin.
  float scale = 1;
  if (Canvas* c = canvas()) {
    parent = c->screenRect();
    scale = c->scaleFactor();
  }
  // Ancestors with neither component are skipped. The canvas test comes first, so an element on
  // the canvas object is not asked for its rectangle.
  for (SceneObject* p = object().parent(); p; p = p->parent()) {
    if (p->getComponent<Canvas>()) break;
    if (auto* r = p->getComponent<RectTransform>()) {
      parent = r->screenRect();
      break;
    }
  }
  // An element on a canvas object ignores its own anchors and takes the rectangle found above.
  if (object().getComponent<Canvas>()) return parent;
  const Vector2 anchorLow{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
  const Vector2 anchorHigh{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
  // With a parent 800 wide at x 0, anchors 0.25 and 0.75, sizeDelta.x -40 and scale 2, the width
  // is 400 - 80 = 320.
  const Vector2 size{anchorHigh.x - anchorLow.x + sizeDelta.x * scale, anchorHigh.y - anchorLow.y + sizeDelta.y * scale};
  // The pivot sits at the anchors' pivot-weighted point, moved by the anchored position.
  const Vector2 pivotPoint{anchorLow.x + (anchorHigh.x - anchorLow.x) * pivot.x + anchoredPosition.x * scale,
                           anchorLow.y + (anchorHigh.y - anchorLow.y) * pivot.y + anchoredPosition.y * scale};
  return Rect{pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
}

Vector2 RectTransform::offsetMax() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::setOffsetMax(Vector2 value) {
  // Growing by the change and moving the pivot by its share keeps the lower-left corner fixed.
  // With size 100, pivot 0.5 and position 0 the offset is 50; setting 70 gives size 120 and
  // position 10, and the low edge stays at -50.
  const Vector2 current = offsetMax();
  const Vector2 change{value.x - current.x, value.y - current.y};
  sizeDelta = {sizeDelta.x + change.x, sizeDelta.y + change.y};
  anchoredPosition = {anchoredPosition.x + change.x * pivot.x, anchoredPosition.y + change.y * pivot.y};
}

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin);
  t.field("anchorMax", &RectTransform::anchorMax);
  t.field("anchoredPosition", &RectTransform::anchoredPosition);
  t.field("sizeDelta", &RectTransform::sizeDelta);
  t.field("pivot", &RectTransform::pivot);
}

}  // namespace engine
