/*
 * Resets the quest bar, fills in one quest's text and icon, and slides the plate to a height that
 * depends on the icon. The slide's completion callback sets the flag that Tick returns, which lets
 * the queue move on.
 */
#include "game/objects/show_quest_action.h"

#include <filesystem>

#include "engine/core/scene_object.h"

namespace game {

ShowQuestAction::ShowQuestAction(QuestBarParts parts, QuestInfo info)
    : QuestAction(std::move(parts), std::move(info)) {
  // A slide prepared and never played: it is replaced at start.
  inTweener = _parts.Slide(singleTextPos, 1, engine::Ease::OutBack);
}

void ShowQuestAction::OnStart() {
  if (engine::SceneObject* tutorial = _parts._tutorial.get()) tutorial->setActive(false);
  _parts.ResetCheckBox();
  _parts.ResetLike();
  if (engine::Text* text = _parts._text.get()) text->text = _questInfo.QuestText;
  engine::Image* image = _parts._image.get();
  if (image) {
    image->sprite = _questInfo.QuestIcon;
    image->object().setActive(false);
  }
  _target = singleTextPos;
  if (!_questInfo.QuestIcon.empty()) {
    if (image) image->object().setActive(true);
    // stem() drops folders and extension, so "ui/tutorial.png" matches as well as "tutorial".
    if (std::filesystem::path(_questInfo.QuestIcon).stem() == "tutorial") {
      if (image) image->object().setActive(false);
      if (engine::SceneObject* tutorial = _parts._tutorial.get()) tutorial->setActive(true);
    }
    _target = textWithImagePos;
  }
  // Stops the constructor's slide before its handle is overwritten; afterwards Dispose could no
  // longer reach it.
  inTweener.kill();
  inTweener = _parts.Slide(_target, 1, engine::Ease::OutBack);
  inTweener.onComplete([this] { completed = true; }).play();
}

}  // namespace game
