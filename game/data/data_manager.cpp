/*
 * Builds the read-only and the read-write store from the same three parts, where each DataStorage
 * points at a DataIO and a DataSerializer that this object owns and that must therefore exist
 * first.
 */
#include "game/data/data_manager.h"

namespace game {

DataManager::DataManager(const DataPaths& paths, engine::Assets& assets) : _paths(paths) {
  dataIO = std::make_unique<DataIO>(paths.readOnlyBase, paths.readOnlyIndex(), "StreamingAssets");
  dataSerializer = std::make_unique<DataSerializer>(paths.readOnlyIndex());
  gameDataStorage = std::make_unique<DataStorage>(*dataIO, *dataSerializer, StorageType::ReadOnly);

  dataIOProgress = std::make_unique<DataIO>(paths.readWriteBase, paths.readWriteIndex(), "GameData");
  dataSerializerProgress = std::make_unique<DataSerializer>(paths.readWriteIndex());
  progressStorage = std::make_unique<DataStorage>(*dataIOProgress, *dataSerializerProgress, StorageType::ReadAndWrite);

  // Comes last because it dereferences both stores.
  _projectProgressStorageResolver =
      std::make_unique<ProjectProgressStorageResolver>(*progressStorage, *gameDataStorage, paths.persistentDataPath, assets);
}

}  // namespace game
