#pragma once
// Makes sure the saved progress exists, then loads both stores. Everything happens in
// the constructor: the read-only store is loaded; the read-write store's folders and
// every missing progress file are created with defaults; the read-write store ends
// loaded from a freshly written index that lists every record file.
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "game/data/data_storage.h"

namespace game {

class ProjectProgressStorageResolver {
 public:
  ProjectProgressStorageResolver(DataStorage& progressStorage, DataStorage& gameDataStorage,
                                 std::string persistentDataPath, engine::Assets& assets);

  std::vector<std::string> mainStorageDirectories;
  const std::string relativeStoragePath = "/GameData/Data";

 private:
  void ResolveMissingStorage();

  DataStorage* _progressStorage;
  DataStorage* _gameDataStorage;
  std::string _persistentDataPath;
  engine::Assets* _assets;
};

}  // namespace game
