#pragma once
// What the map shows on one chip: the level's number (from 1), whether it was
// completed, the chip's state and the level asset it starts.
#include <cstdint>
#include <memory>

#include "game/data/level_asset.h"
#include "game/ui/chip_states.h"

namespace game {

struct BaseChipState {
  int32_t chipNumber = 0;
  bool completed = false;
  ChipStates chipState = ChipStates::Close;
  std::shared_ptr<LevelAsset> scenePath;
};

}  // namespace game
