/*
 * Fills a tick image with one reusable tween, built paused and restarted each time the tick has to
 * be drawn.
 */
#include "game/ui/ui_check_box.h"

#include "engine/tween/tween_helpers.h"

namespace game {

void UICheckBox::describe(engine::TypeBuilder<UICheckBox>& t) { t.field("_checkImage", &UICheckBox::_checkImage); }

void UICheckBox::onStart() {
  if (_checkImage) _checkImage->fillAmount = 0;
  Prepare();
}

void UICheckBox::onDestroy() { tweener.kill(); }

void UICheckBox::Prepare() {
  // Builds the tween at most once, and not at all without an image to fill.
  if (tweener || !_checkImage) return;
  engine::Ref<engine::Image> image = _checkImage;
  tweener = engine::tween::to(
                [image] { return image ? image->fillAmount : 0.0f; },
                [image](float v) {
                  if (image) image->fillAmount = v;
                },
                1.0f, kTickSeconds)
                .setEase(engine::Ease::Linear)
                .setKeepAfterCompletion()
                .setLink(image);
  tweener.pause();
}

void UICheckBox::Reset() {
  if (_checkImage) _checkImage->fillAmount = 0;
}

void UICheckBox::SetDone() {
  // Covers a call that comes before onStart has built the tween.
  Prepare();
  tweener.restart();
}

}  // namespace game
