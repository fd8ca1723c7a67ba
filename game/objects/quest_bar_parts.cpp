#include "game/objects/quest_bar_parts.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween_helpers.h"

namespace game {

void QuestBarParts::ResetCheckBox() const {
  if (engine::Image* tick = _uiCheckBox.get()) tick->fillAmount = 0;
}

void QuestBarParts::SetCheckBoxDone() const {
  engine::Image* tick = _uiCheckBox.get();
  if (!tick) return;
  tick->fillAmount = 0;
  engine::Ref<engine::Image> ref(tick);
  engine::tween::to<float>([ref] { return ref ? ref->fillAmount : 1.0f; },
                           [ref](float v) {
                             if (engine::Image* image = ref.get()) image->fillAmount = v;
                           },
                           1.0f, 0.3f)
      .setEase(engine::Ease::Linear)
      .setLink(ref);
}

void QuestBarParts::ResetLike() const {
  if (engine::SceneObject* like = _likeFXComposition.get()) like->setActive(false);
}

void QuestBarParts::RunLike() const {
  if (engine::SceneObject* like = _likeFXComposition.get()) like->setActive(true);
}

engine::Tween QuestBarParts::Slide(float height, float seconds, engine::Ease ease) const {
  engine::Ref<engine::RectTransform> plate = _hintPlate;
  engine::Tween slide = engine::tween::to<float>([plate] { return plate ? plate->anchoredPosition.y : 0.0f; },
                                                 [plate](float y) {
                                                   if (engine::RectTransform* p = plate.get()) p->anchoredPosition.y = y;
                                                 },
                                                 height, seconds);
  slide.setEase(ease).setLink(plate).pause();
  return slide;
}

}  // namespace game
