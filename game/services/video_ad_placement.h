#pragma once
// Where in the game an advertisement is requested; the name goes into analytics reports.
namespace game {

enum class VideoAdPlacement { hint = 0, skip = 1, loose = 2, win = 3, next_level = 4 };

inline const char* NameOf(VideoAdPlacement value) {
  switch (value) {
    case VideoAdPlacement::hint: return "hint";
    case VideoAdPlacement::skip: return "skip";
    case VideoAdPlacement::loose: return "loose";
    case VideoAdPlacement::win: return "win";
    case VideoAdPlacement::next_level: return "next_level";
  }
  return "";
}

}  // namespace game
