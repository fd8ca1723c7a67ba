#pragma once
// An action that is one stage of a level's quest line: the quest bar shows its text and
// icon while its runtime instance runs.
#include <string>

namespace game {

class IQuestable {
 public:
  virtual ~IQuestable() = default;

  // The Exposed QuestText of the action.
  virtual std::string GetQuestText() const = 0;
  // The Exposed QuestIcon of the action: a sprite path of the content folder.
  virtual std::string GetQuestIcon() const = 0;
};

}  // namespace game
