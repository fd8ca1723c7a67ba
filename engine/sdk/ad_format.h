#pragma once
// The two kinds of full-screen advertisement the mediation SDK serves.
namespace engine {

enum class AdFormat { Interstitial = 0, Rewarded = 1 };

inline const char* adFormatName(AdFormat format) {
  return format == AdFormat::Interstitial ? "interstitial" : "rewarded";
}

}  // namespace engine
