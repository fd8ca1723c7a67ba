#pragma once
// The two data stores of the game: the read-only one shipped in the content folder and
// the read-write one holding the player's progress. Building it creates any missing
// progress files with defaults and loads both stores.
#include <memory>

#include "engine/core/assets.h"
#include "game/data/data_io.h"
#include "game/data/data_paths.h"
#include "game/data/data_serializer.h"
#include "game/data/data_storage.h"
#include "game/data/project_progress_storage_resolver.h"

namespace game {

class DataManager {
 public:
  // `assets` supplies the level and achievement assets that progress files are made for.
  DataManager(const DataPaths& paths, engine::Assets& assets);
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  DataStorage& GameDataStorage() { return *gameDataStorage; }
  DataStorage& ProgressStorage() { return *progressStorage; }
  const DataPaths& Paths() const { return _paths; }

  // Read-only store.
  std::unique_ptr<DataSerializer> dataSerializer;
  std::unique_ptr<DataIO> dataIO;
  // Read-write store.
  std::unique_ptr<DataIO> dataIOProgress;
  std::unique_ptr<DataSerializer> dataSerializerProgress;
  std::unique_ptr<DataStorage> gameDataStorage;
  std::unique_ptr<DataStorage> progressStorage;

 private:
  DataPaths _paths;
  std::unique_ptr<ProjectProgressStorageResolver> _projectProgressStorageResolver;
};

}  // namespace game
