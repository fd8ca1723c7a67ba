/*
 * Finds the graphic under the pointer and turns a press and release over the same button into a
 * click. Canvases and their graphics are listed in drawing order, and the hit test walks both
 * lists backwards so that what is drawn last is hit first. The button under the press is
 * remembered between frames until the pointer goes up. Buttons can also be pressed by object path,
 * which bypasses the hit test.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/core_types.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Creates the system on first use, so callers need not add it to the world beforehand.
UISystem& uiOf(World& world) {
  if (UISystem* ui = world.system<UISystem>()) return *ui;
  return world.addSystem<UISystem>(world);
}

// Bases are registered ahead of the types that name them: the core types first, then Graphic
// before Image and Text.
void registerUITypes() {
  registerCoreTypes();
  auto& r = TypeRegistry::global();
  r.add<RectTransform, Component>("RectTransform");
  r.add<Canvas, Component>("Canvas");
  r.add<Graphic, Component>("Graphic");
  r.add<Image, Graphic>("Image");
  r.add<Text, Graphic>("Text");
  r.add<Button, Component>("Button");
}

std::vector<Canvas*> UISystem::canvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : world_.findAll<Canvas>())
    if (c->isActiveAndEnabled() && !c->object().parent()) out.push_back(c);
  // Nested canvases draw with their root; only root canvases are listed.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

std::vector<Graphic*> UISystem::graphicsOf(Canvas& canvas) const {
  std::vector<Graphic*> out;
  for (Graphic* g : canvas.object().getComponentsInChildren<Graphic>())
    if (g->isActiveAndEnabled()) out.push_back(g);
  return out;
}

// A graphic without a RectTransform cannot be hit. One with raycastTarget off is passed over, so
// the pointer reaches whatever lies beneath it.
Graphic* UISystem::hitTest(Vector2 point) const {
  auto all = canvases();
  for (auto c = all.rbegin(); c != all.rend(); ++c) {
    auto graphics = graphicsOf(**c);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      if (!(*g)->raycastTarget) continue;
      auto* rect = (*g)->object().getComponent<RectTransform>();
      if (rect && rect->screenRect().contains(point)) return *g;
    }
  }
  return nullptr;
}

void UISystem::frameBegin() {
  const Input& input = inputOf(world_);
  // Press and release are tested separately, press first, so a tap that begins and ends within one
  // frame still clicks.
  if (input.pointerDown()) {
    Graphic* hit = hitTest(input.pointerPosition());
    // The hit graphic may be a child of the button, such as its label or picture, so the button is
    // looked up through the parents. Pressing elsewhere stores null.
    pressed_ = hit ? hit->object().getComponentInParent<Button>() : nullptr;
  }
  if (input.pointerUp()) {
    Graphic* hit = hitTest(input.pointerPosition());
    Button* released = hit ? hit->object().getComponentInParent<Button>() : nullptr;
    if (released && released == pressed_.get()) released->press();
    // Cleared even when the release missed the button, so a drag off it cancels the click.
    pressed_.reset();
  }
}

bool UISystem::pressButton(const std::string& path) {
  SceneObject* object = world_.findObject(path);
  if (!object) return false;
  Button* button = object->getComponent<Button>();
  if (!button) {
    // A missing object returns false silently; an object that exists but has no button is also
    // logged.
    Log::warning("'{0}' is not a button", path);
    return false;
  }
  return button->press();
}

}  // namespace engine
