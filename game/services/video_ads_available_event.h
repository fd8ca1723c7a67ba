#pragma once
// "video_ads_available": whether an advertisement was there when it was asked for.
#include <string>

#include "game/services/analytics_event.h"

namespace game {

class VideoAdsAvailableEvent : public AnalyticsEvent {
 public:
  std::string ad_type;
  std::string placement;
  std::string result;
  bool connection = false;

 protected:
  void WriteFields(engine::Json& out) const override {
    out["ad_type"] = ad_type;
    out["placement"] = placement;
    out["result"] = result;
    out["connection"] = connection;
  }
};

}  // namespace game
