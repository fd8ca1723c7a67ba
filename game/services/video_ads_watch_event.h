/*
 * Carries the outcome of one advertisement, with the level and stage it ran in, as a flat set of
 * JSON keys. The caller fills the public members, and WriteFields copies them out under the same
 * names.
 */
#pragma once
// "video_ads_watch": how an advertisement ended, with the level and stage it was in.
#include <cstdint>
#include <string>

#include "game/services/analytics_event.h"

namespace game {

class VideoAdsWatchEvent : public AnalyticsEvent {
 public:
  std::string ad_type;
  std::string placement;
  std::string result;
  bool connection = false;
  int32_t level_number = 0;
  std::string level_name;
  int32_t level_count = 0;
  std::string level_diff;
  int32_t level_loop = 0;
  int32_t level_random = 0;
  std::string level_type;
  int32_t stage_number = 0;
  std::string stage_name;

 protected:
  // Each key is written on every call, so a member nobody set goes out as an empty string, 0 or
  // false instead of being absent.
  void WriteFields(engine::Json& out) const override {
    out["ad_type"] = ad_type;
    out["placement"] = placement;
    out["result"] = result;
    out["connection"] = connection;
    out["level_number"] = level_number;
    out["level_name"] = level_name;
    out["level_count"] = level_count;
    out["level_diff"] = level_diff;
    out["level_loop"] = level_loop;
    out["level_random"] = level_random;
    out["level_type"] = level_type;
    out["stage_number"] = stage_number;
    out["stage_name"] = stage_name;
  }
};

}  // namespace game
