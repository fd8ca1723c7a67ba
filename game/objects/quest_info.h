#pragma once
// One quest line of the quest bar: a text and an icon (a sprite path, may be empty).
#include <string>

namespace game {

struct QuestInfo {
  std::string QuestText;
  std::string QuestIcon;
};

}  // namespace game
