#pragma once
// The quest hub of a level: the composition raises a quest start when a level step with
// a quest line starts and a quest passed when it ends; the quest bar listens.
//
//   {"type": "QuestControl"}
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/objects/quest_info.h"

namespace game {

class QuestControl : public engine::Component {
 public:
  engine::Event<const QuestInfo&> questStart;
  engine::Event<const QuestInfo&> questPassed;

  void QuestStart(const QuestInfo& info) { questStart.raise(info); }
  void QuestPassed(const QuestInfo& info) { questPassed.raise(info); }

  static void describe(engine::TypeBuilder<QuestControl>&) {}
};

}  // namespace game
