/*
 * Mirrors the input manager's slide as a ring and a knob. onStart finds and anchors the two child
 * rectangles, then hides them; lateUpdate shows them only during an unblocked slide, converts the
 * input positions to canvas units and places both.
 */
#include "game/ui/virtual_joystick_view.h"

#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/input/input_manager.h"

namespace game {

void VirtualJoystickView::describe(engine::TypeBuilder<VirtualJoystickView>& t) {
  t.field("radius", &VirtualJoystickView::radius);
  t.inject("_inputManager", &VirtualJoystickView::_inputManager);
}

void VirtualJoystickView::onStart() {
  const auto part = [this](const char* name) {
    engine::SceneObject* child = object().find(name);
    auto* rect = child ? child->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) throw std::runtime_error("VirtualJoystickView on '" + object().name() + "' needs a child '" + name +
                                        "' with a RectTransform");
    // Placed from the bottom-left corner, in canvas units.
    rect->anchorMin = rect->anchorMax = engine::Vector2::zero();
    // With a central pivot, anchoredPosition places the middle of the picture.
    rect->pivot = {0.5f, 0.5f};
    return rect;
  };
  base_ = part("Base");
  knob_ = part("Knob");
  // shown_ starts as true, so this first call gets past the early return in Show and really
  // deactivates both children.
  Show(false);
}

void VirtualJoystickView::Show(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  base_->object().setActive(shown);
  knob_->object().setActive(shown);
}

void VirtualJoystickView::lateUpdate() {
  if (!base_ || !_inputManager) return;
  const bool sliding = _inputManager->Sliding() && !_inputManager->blocked;
  Show(sliding);
  if (!sliding) return;
  const engine::Canvas* canvas = object().getComponentInParent<engine::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const engine::Vector2 centre = _inputManager->touchPos / scale;
  engine::Vector2 offset = _inputManager->SlidePosition() / scale - centre;
  // Only the length is cut, not the direction: with a radius of 80, an offset of (120, 160)
  // becomes (48, 64).
  if (offset.length() > radius) offset = offset.normalized() * radius;
  base_->anchoredPosition = centre;
  knob_->anchoredPosition = centre + offset;
}

}  // namespace game
