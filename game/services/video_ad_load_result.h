#pragma once
// Whether an advertisement was there when it was asked for (reported as its name).
namespace game {

enum class VideoAdLoadResult { success = 0, start = 1, not_available = 2 };

inline const char* NameOf(VideoAdLoadResult value) {
  switch (value) {
    case VideoAdLoadResult::success: return "success";
    case VideoAdLoadResult::start: return "start";
    case VideoAdLoadResult::not_available: return "not_available";
  }
  return "";
}

}  // namespace game
