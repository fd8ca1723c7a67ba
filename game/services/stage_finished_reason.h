#pragma once
// Why a stage ended (reported by name).
namespace game {

enum class StageFinishedReason { win = 0, lose = 1, leave = 2, skip = 3 };

inline const char* NameOf(StageFinishedReason value) {
  switch (value) {
    case StageFinishedReason::win: return "win";
    case StageFinishedReason::lose: return "lose";
    case StageFinishedReason::leave: return "leave";
    case StageFinishedReason::skip: return "skip";
  }
  return "";
}

}  // namespace game
