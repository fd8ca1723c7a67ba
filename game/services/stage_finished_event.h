#pragma once
// "stage_finish": the level-start fields, the stage, how it ended and its time.
#include <cstdint>
#include <string>

#include "game/services/level_start_event.h"

namespace game {

class StageFinishedEvent : public LevelStartEvent {
 public:
  int32_t stage_number = 0;
  std::string stage_name;
  int32_t stage_count = 0;
  std::string result;
  int32_t time = 0;

 protected:
  void WriteFields(engine::Json& out) const override {
    LevelStartEvent::WriteFields(out);
    out["stage_number"] = stage_number;
    out["stage_name"] = stage_name;
    out["stage_count"] = stage_count;
    out["result"] = result;
    out["time"] = time;
  }
};

}  // namespace game
