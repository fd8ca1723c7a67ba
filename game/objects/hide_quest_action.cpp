/*
 * Prepares the slide paused in the constructor, then OnStart runs a sequence whose callbacks drive
 * the parts and finally set the flag Tick reports.
 */
#include "game/objects/hide_quest_action.h"

#include "engine/tween/tween_helpers.h"

namespace game {

HideQuestAction::HideQuestAction(QuestBarParts parts, QuestInfo info) : QuestAction(std::move(parts), std::move(info)) {
  outTweener = _parts.Slide(hiddenPos, 1, engine::Ease::InBack);
  // The tween must outlive its end, as OnStart plays it through restart.
  outTweener.setKeepAfterCompletion();
}

void HideQuestAction::OnStart() {
  _parts.SetCheckBoxDone();
  auto dummy = [this](float seconds) {
    return engine::tween::to<float>([this] { return t; }, [this](float v) { t = v; }, 1.0f, seconds);
  };
  engine::Tween tick = dummy(0.3f);
  tick.onStart([this] { _parts.SetCheckBoxDone(); }).onComplete([this] { _parts.RunLike(); });
  engine::Tween out = dummy(1.01f);
  // This step lasts 1.01 s against the slide's 1 s, so completion is reported after the slide
  // ends.
  out.onStart([this] { outTweener.restart(); }).onComplete([this] { completed = true; });
  _sequence = engine::tween::sequence();
  _sequence.append(tick).appendInterval(0.5f).append(out);
}

void HideQuestAction::Dispose() {
  _sequence.kill();
  outTweener.kill();
}

}  // namespace game
