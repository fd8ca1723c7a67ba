/*
 * Adds the stage's number, name and count to the level-start record.
 */
#pragma once
// "stage_start": the level-start fields, then the stage.
#include <cstdint>
#include <string>

#include "game/services/level_start_event.h"

namespace game {

class StageStartEvent : public LevelStartEvent {
 public:
  int32_t stage_number = 0;
  std::string stage_name;
  int32_t stage_count = 0;

 protected:
  void WriteFields(engine::Json& out) const override {
    // Keeps the level keys ahead of the stage keys; without this call they would be missing.
    LevelStartEvent::WriteFields(out);
    out["stage_number"] = stage_number;
    out["stage_name"] = stage_name;
    out["stage_count"] = stage_count;
  }
};

}  // namespace game
