/*
 * Turns a count of eighths into the fill of one image and shows or hides it together with its
 * background; an unset image is skipped.
 */
#include "game/ui/ui_progress_bar_line.h"

#include "engine/math/mathf.h"

namespace game {

void UIProgressBarLine::describe(engine::TypeBuilder<UIProgressBarLine>& t) {
  t.field("backgroundLine", &UIProgressBarLine::backgroundLine);
  t.field("filledLine", &UIProgressBarLine::filledLine);
  t.field("E", &UIProgressBarLine::E);
}

void UIProgressBarLine::onCreate() { SetProgress(1); }

void UIProgressBarLine::SetProgress(int n) {
  // The float divisor keeps the fraction: 3 gives 0.375, while 12 clamps to 1.
  if (filledLine) filledLine->fillAmount = engine::clamp01(static_cast<float>(n) / 8.0f);
}

void UIProgressBarLine::SetVisible(bool visible) {
  if (backgroundLine) backgroundLine->setEnabled(visible);
  if (filledLine) filledLine->setEnabled(visible);
}

}  // namespace game
