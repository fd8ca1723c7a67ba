#pragma once
// The kind of advertisement; the name goes into analytics reports.
namespace game {

enum class VideoAdType { interstitial = 0, rewarded = 1 };

inline const char* NameOf(VideoAdType value) {
  switch (value) {
    case VideoAdType::interstitial: return "interstitial";
    case VideoAdType::rewarded: return "rewarded";
  }
  return "";
}

}  // namespace game
