/*
 * Record of a level's start and base of the stage records, which write their own keys after these.
 */
#pragma once
// "level_start": the level being started, from the player record.
#include <cstdint>
#include <string>

#include "game/services/analytics_event.h"

namespace game {

class LevelStartEvent : public AnalyticsEvent {
 public:
  int32_t level_number = 0;
  std::string level_name;
  int32_t level_loop = 0;
  int32_t level_count = 0;
  std::string level_diff = "default";
  int32_t level_random = 0;
  std::string level_type = "normal";
  std::string game_mode = "classic";

 protected:
  // Keys are written by hand in declaration order; a new field needs a line here or it is missing
  // from the report.
  void WriteFields(engine::Json& out) const override {
    out["level_number"] = level_number;
    out["level_name"] = level_name;
    out["level_loop"] = level_loop;
    out["level_count"] = level_count;
    out["level_diff"] = level_diff;
    out["level_random"] = level_random;
    out["level_type"] = level_type;
    out["game_mode"] = game_mode;
  }
};

}  // namespace game
