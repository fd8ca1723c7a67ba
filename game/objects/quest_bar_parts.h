#pragma once
// The parts of the quest bar that its animation actions drive: the plate that slides,
// the check box (its tick, a filled image), the "like" burst, the text, the icon and the
// picture shown for tutorial quests.
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ui_check_box.h"
#include "game/ui/ui_like_fx_composition.h"

namespace game {

struct QuestBarParts {
  engine::Ref<engine::RectTransform> _hintPlate;
  engine::Ref<UICheckBox> _uiCheckBox;
  engine::Ref<UILikeFXComposition> _likeFXComposition;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::SceneObject> _tutorial;

  // The check box: an empty tick, or the tick filling in over 0.3 s.
  void ResetCheckBox() const;
  void SetCheckBoxDone() const;
  // The burst: its icons at rest, or a burst from the first icon.
  void ResetLike() const;
  void RunLike() const;
  // A slide of the plate's anchored height, paused until played.
  engine::Tween Slide(float height, float seconds, engine::Ease ease) const;
};

}  // namespace game
