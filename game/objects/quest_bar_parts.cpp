/*
 * Gives quest actions null-tolerant access to the bar's widgets: an unset check box or burst turns
 * its calls into no-ops.
 */
#include "game/objects/quest_bar_parts.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween_helpers.h"

namespace game {

void QuestBarParts::ResetCheckBox() const {
  if (_uiCheckBox) _uiCheckBox->Reset();
}

void QuestBarParts::SetCheckBoxDone() const {
  if (_uiCheckBox) _uiCheckBox->SetDone();
}

void QuestBarParts::ResetLike() const {
  if (_likeFXComposition) _likeFXComposition->Reset();
}

void QuestBarParts::RunLike() const {
  if (_likeFXComposition) _likeFXComposition->RunFX();
}

engine::Tween QuestBarParts::Slide(float height, float seconds, engine::Ease ease) const {
  // The callbacks hold their own copy of the reference, so the tween does not depend on this
  // struct staying alive. If the plate is gone, reads give 0 and writes are dropped.
  engine::Ref<engine::RectTransform> plate = _hintPlate;
  engine::Tween slide = engine::tween::to<float>([plate] { return plate ? plate->anchoredPosition.y : 0.0f; },
                                                 [plate](float y) {
                                                   if (engine::RectTransform* p = plate.get()) p->anchoredPosition.y = y;
                                                 },
                                                 height, seconds);
  // Paused, so an action can build the slide early and start it later, as HideQuestAction does.
  slide.setEase(ease).setLink(plate).pause();
  return slide;
}

}  // namespace game
