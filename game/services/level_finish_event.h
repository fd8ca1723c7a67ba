#pragma once
// "level_finish": how and when the level ended. `continue_event` is written under the
// key "continue" (a reserved word in the languages the dashboards' tools use).
#include <cstdint>
#include <string>

#include "game/services/analytics_event.h"

namespace game {

class LevelFinishEvent : public AnalyticsEvent {
 public:
  int32_t level_number = 0;
  std::string level_name;
  int32_t level_loop = 0;
  int32_t level_count = 0;
  std::string result;
  int32_t time = 0;
  int32_t progress = 0;
  std::string level_diff;
  int32_t level_random = 0;
  std::string level_type;
  std::string game_mode;
  int32_t continue_event = 0;

 protected:
  void WriteFields(engine::Json& out) const override {
    out["level_number"] = level_number;
    out["level_name"] = level_name;
    out["level_loop"] = level_loop;
    out["level_count"] = level_count;
    out["result"] = result;
    out["time"] = time;
    out["progress"] = progress;
    out["level_diff"] = level_diff;
    out["level_random"] = level_random;
    out["level_type"] = level_type;
    out["game_mode"] = game_mode;
    out["continue"] = continue_event;
  }
};

}  // namespace game
