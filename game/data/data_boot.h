#pragma once
// Start-up of the game data: builds the data manager (which creates any missing
// progress files and loads both stores) and then the game data service (which picks
// the current level). The project installer binds the two as single instances.
#include <filesystem>
#include <memory>

#include "engine/core/world.h"
#include "game/data/data_manager.h"
#include "game/data/game_data_control.h"

namespace game {

struct GameData {
  std::unique_ptr<DataManager> dataManager;
  std::unique_ptr<GameDataControl> gameDataControl;
};

// The read-only store is the world's content folder + "/StreamingAssets"; the progress
// lives in `dataDir` + "/GameData/". Throws with a message naming what failed (no
// read-only index, no level asset, a folder that cannot be written).
GameData startGameData(engine::World& world, const std::filesystem::path& dataDir);

}  // namespace game
