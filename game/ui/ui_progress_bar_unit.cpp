/*
 * Switches one unit of the bar between four looks by swapping the icon's sprite, recolouring or
 * hiding the number and, for the active and passed looks, moving the icon's top edge. The authored
 * top is captured once, before the first move, so that the passed look can put it back. An unset
 * icon or number is skipped.
 */
#include "game/ui/ui_progress_bar_unit.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace game {

void UIProgressBarUnit::describe(engine::TypeBuilder<UIProgressBarUnit>& t) {
  t.field("number", &UIProgressBarUnit::number);
  t.field("icon", &UIProgressBarUnit::icon);
  t.field("_unitActiveIcon", &UIProgressBarUnit::_unitActiveIcon);
  t.field("_unitWasUnlocked", &UIProgressBarUnit::_unitWasUnlocked);
  t.field("_unitLocked", &UIProgressBarUnit::_unitLocked);
  t.field("_unitPassed", &UIProgressBarUnit::_unitPassed);
  t.field("_unitPassedColor", &UIProgressBarUnit::_unitPassedColor);
  t.field("_unitActiveColor", &UIProgressBarUnit::_unitActiveColor);
  t.field("_unitWasUnlockedColor", &UIProgressBarUnit::_unitWasUnlockedColor);
}

void UIProgressBarUnit::onCreate() { RememberInitialTop(); }

// The bar may set a unit's look before the unit's own creation: whichever comes first
// reads the authored top.
void UIProgressBarUnit::RememberInitialTop() {
  if (initialTopRead_) return;
  initialTop = IconTop();
  initialTopRead_ = true;
}

float UIProgressBarUnit::IconTop() const {
  const auto* rect = icon ? icon->object().getComponent<engine::RectTransform>() : nullptr;
  return rect ? -rect->offsetMax().y : 0;
}

void UIProgressBarUnit::SetIconTop(float top) {
  // The authored top has to be captured before it is overwritten, or the raised value would be
  // remembered as the initial one.
  RememberInitialTop();
  auto* rect = icon ? icon->object().getComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // A top counts downwards and offsetMax upwards, hence the sign change: kRaisedTop of -6 stores
  // 6.
  rect->setOffsetMax({rect->offsetMax().x, -top});
}

void UIProgressBarUnit::ShowNumber(engine::Color colour) {
  if (!number) return;
  number->setEnabled(true);
  number->color = colour;
}

void UIProgressBarUnit::SetUnitIconAsActive() {
  if (icon) icon->sprite = _unitActiveIcon;
  ShowNumber(_unitActiveColor);
  SetIconTop(kRaisedTop);
}

void UIProgressBarUnit::SetUnitIconAsPassed() {
  if (icon) icon->sprite = _unitPassed;
  ShowNumber(_unitPassedColor);
  // The argument below is read before SetIconTop runs its own capture, so without this call a unit
  // not yet created would pass 0.
  RememberInitialTop();
  SetIconTop(initialTop);
}

void UIProgressBarUnit::SetUnitIconAsUnlocked() {
  if (icon) icon->sprite = _unitWasUnlocked;
  ShowNumber(_unitWasUnlockedColor);
}

void UIProgressBarUnit::SetUnitIconAsLocked() {
  if (icon) icon->sprite = _unitLocked;
  if (!number) return;
  number->setEnabled(false);
  // Zero alpha keeps the number unseen even if SetVisible(true) enables it again later.
  number->color = {1, 1, 1, 0};
}

void UIProgressBarUnit::SetNumber(int i) {
  if (number) number->text = std::to_string(i);
}

void UIProgressBarUnit::SetVisible(bool visible) {
  if (icon) icon->setEnabled(visible);
  if (number) number->setEnabled(visible);
}

}  // namespace game
