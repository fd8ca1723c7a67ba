#pragma once
// How an advertisement ended, as told to its requester and reported by name.
namespace game {

enum class VideoAdCallbackResult { none = 0, canceled = 1, clicked = 2, watched = 3, not_available = 4 };

inline const char* NameOf(VideoAdCallbackResult value) {
  switch (value) {
    case VideoAdCallbackResult::none: return "none";
    case VideoAdCallbackResult::canceled: return "canceled";
    case VideoAdCallbackResult::clicked: return "clicked";
    case VideoAdCallbackResult::watched: return "watched";
    case VideoAdCallbackResult::not_available: return "not_available";
  }
  return "";
}

}  // namespace game
