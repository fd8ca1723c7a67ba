#pragma once
// Ticks the quest bar's check box, plays the "like" burst and slides the bar out: the
// tick fills in at once, the burst comes 0.3 s later, the plate slides down to -300
// over 1 s (InBack) from 0.8 s, and the action is finished 1.81 s after its start.
#include "engine/tween/tween.h"
#include "game/objects/quest_action.h"

namespace game {

class HideQuestAction : public QuestAction {
 public:
  static constexpr float hiddenPos = -300;

  HideQuestAction(QuestBarParts parts, QuestInfo info);
  // Its tweens call back into it: they die with it.
  ~HideQuestAction() override { Dispose(); }
  void OnStart() override;
  bool Tick() override { return completed; }
  void Dispose() override;

 private:
  bool completed = false;
  engine::Sequence _sequence;
  engine::Tween outTweener;
  float t = 0;
};

}  // namespace game
