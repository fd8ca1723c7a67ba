/*
 * Plays a floating icon from one sequence that is built once in onCreate, left paused, and
 * restarted by each StartFx. The tweens write through references that are tested on every step, so
 * a destroyed target is skipped.
 */
#include "game/ui/ui_like_fx.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween_helpers.h"

namespace game {

void UILikeFX::describe(engine::TypeBuilder<UILikeFX>& t) {
  t.field("rect", &UILikeFX::rect);
  t.field("image", &UILikeFX::image);
}

void UILikeFX::SetAlpha(float alpha) {
  if (image) image->color = {1, 1, 1, alpha};
}

void UILikeFX::SetScale(float scale) { transform().setLocalScale({scale, scale, 1}); }

void UILikeFX::onCreate() {
  SetAlpha(0);
  SetScale(0.5f);
  // Remembers the laid-out position, from which both movements are measured. A start at (10, 20)
  // ends at (50, 120).
  if (rect) start_ = rect->anchoredPosition;
  // Every step runs from fixed values, so a restart replays the same motion.
  engine::Ref<engine::RectTransform> r = rect;
  engine::Ref<UILikeFX> self(this);
  using engine::tween::fromTo;
  const engine::Vector2 from = start_;
  auto rise = fromTo<float>([r](float y) { if (r) r->anchoredPosition.y = y; }, from.y, from.y + 100, 2.0f);
  auto drift = fromTo<float>([r](float x) { if (r) r->anchoredPosition.x = x; }, from.x, from.x + 40, 2.0f);
  auto grow = fromTo<float>([self](float v) { if (self) self->SetScale(v); }, 0.5f, 1.0f, 1.0f);
  auto fadeIn = fromTo<float>([self](float a) { if (self) self->SetAlpha(a); }, 0.0f, 1.0f, 0.5f);
  auto shrink = fromTo<float>([self](float v) { if (self) self->SetScale(v); }, 1.0f, 0.5f, 1.0f);
  auto fadeOut = fromTo<float>([self](float a) { if (self) self->SetAlpha(a); }, 1.0f, 0.0f, 1.0f);
  s = engine::tween::sequence();
  // Growth ends at 1 s, just as shrinking begins, so the two never write the scale together. The
  // fade-in is over at 0.5 s and the icon stays opaque until the fade-out starts at 1 s.
  s.insert(0, rise).insert(0, drift).insert(0, grow).insert(0, fadeIn).insert(1, shrink).insert(1, fadeOut);
  s.setKeepAfterCompletion().setLink(self);
  s.pause();
}

void UILikeFX::onDestroy() { s.kill(); }

void UILikeFX::StartFx() { s.restart(); }

void UILikeFX::Reset() {
  // Paused first, since a running sequence would overwrite the values set below.
  s.pause();
  SetAlpha(0);
  SetScale(0.5f);
}

}  // namespace game
