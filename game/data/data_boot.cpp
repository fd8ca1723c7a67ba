/*
 * Registers the data types, then builds the manager and the service that uses it.
 */
#include "game/data/data_boot.h"

#include "engine/core/assets.h"
#include "game/data/data_types.h"

namespace game {

GameData startGameData(engine::World& world, const std::filesystem::path& dataDir) {
  registerDataTypes();
  GameData data;
  data.dataManager =
      std::make_unique<DataManager>(DataPaths::desktop(world.settings().contentDir, dataDir), world.assets());
  // Refers to the manager's heap object, whose address stays the same when the struct is moved.
  data.gameDataControl = std::make_unique<GameDataControl>(*data.dataManager, world.assets());
  return data;
}

}  // namespace game
