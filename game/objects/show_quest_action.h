#pragma once
// Slides the quest bar in with a quest's text and icon: an icon named "tutorial" shows
// the bar's tutorial picture instead. The plate rises to 130 with an icon, to 80
// without, over 1 s (OutBack); the action is finished when the slide completes.
#include "engine/tween/tween.h"
#include "game/objects/quest_action.h"

namespace game {

class ShowQuestAction : public QuestAction {
 public:
  ShowQuestAction(QuestBarParts parts, QuestInfo info);
  // Its tweens call back into it: they die with it.
  ~ShowQuestAction() override { Dispose(); }
  void OnStart() override;
  bool Tick() override { return completed; }
  void Dispose() override { inTweener.kill(); }

  // The plate height the slide goes to (after OnStart).
  float TargetHeight() const { return _target; }

 private:
  engine::Tween inTweener;
  bool completed = false;
  float _target = singleTextPos;
};

}  // namespace game
