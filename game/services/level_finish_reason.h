#pragma once
// Why a level ended (reported by name).
namespace game {

enum class LevelFinishReason { win = 0, lose = 1, leave = 2, skip = 3 };

inline const char* NameOf(LevelFinishReason value) {
  switch (value) {
    case LevelFinishReason::win: return "win";
    case LevelFinishReason::lose: return "lose";
    case LevelFinishReason::leave: return "leave";
    case LevelFinishReason::skip: return "skip";
  }
  return "";
}

}  // namespace game
