/*
 * Adds up unscaled frame time while enabled, shows it as a fill and a label, and raises timerEnded
 * at the timeout. DisableTimer freezes the count until onEnable restarts it.
 */
#include "game/ui/ui_revive_timer.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

void UIReviveTimer::describe(engine::TypeBuilder<UIReviveTimer>& t) {
  t.field("fillImage", &UIReviveTimer::fillImage);
  t.field("progress", &UIReviveTimer::progress);
  t.field("timeout", &UIReviveTimer::timeout);
}

void UIReviveTimer::onEnable() {
  t = 0;
  _isEnabled = true;
  engine::Log::info("Enable timer {0}", world().time().unscaledTime());
  if (engine::Image* fill = fillImage.get()) fill->fillAmount = 0;
}

void UIReviveTimer::DisableTimer() {
  _isEnabled = false;
  engine::Log::info("Disable timer {0}", world().time().unscaledTime());
}

void UIReviveTimer::update() {
  if (!_isEnabled) return;
  t += world().time().unscaledDeltaTime();
  if (engine::Image* fill = fillImage.get()) fill->fillAmount = timeout > 0 ? std::clamp(t / timeout, 0.0f, 1.0f) : 1.0f;
  // The cast drops the fraction: with 10 seconds and t at 0.5 the label reads 9.
  if (engine::Text* label = progress.get()) label->text = std::to_string(static_cast<int>(timeout - t));
  if (t >= timeout) {
    // Cleared before the event, so handlers already see a restarted count.
    t = 0;
    timerEnded.raise();
  }
}

}  // namespace game
