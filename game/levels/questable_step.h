#pragma once
// A level step that is one of the level's stages: the quest bar shows its exposed
// `QuestText` and `QuestIcon` while it runs. Subclasses add the two fields to their
// describe with DescribeQuest(t).
#include <string>

#include "game/actions/exposed.h"
#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class QuestableStep : public LevelStep, public IQuestable {
 public:
  std::string QuestText;
  std::string QuestIcon;

  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }

  template <typename Self>
  static void DescribeQuest(engine::TypeBuilder<Self>& t) {
    Exposed::Field(t, "QuestText", static_cast<std::string Self::*>(&QuestableStep::QuestText));
    Exposed::Field(t, "QuestIcon", static_cast<std::string Self::*>(&QuestableStep::QuestIcon));
  }
};

}  // namespace game
