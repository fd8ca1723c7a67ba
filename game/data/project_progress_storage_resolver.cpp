/*
 * Brings the saved progress into a loadable state in a fixed order: recovery of interrupted
 * writes, a first load, creation of missing folders and default records, then a second load of the
 * progress store. The constructor drives it all, and ResolveMissingStorage does the creation step.
 */
#include "game/data/project_progress_storage_resolver.h"

#include <filesystem>

#include "engine/storage/atomic_write.h"
#include "game/data/achieve_progress_data_resolver.h"
#include "game/data/data_paths.h"
#include "game/data/level_progress_data_resolver.h"
#include "game/data/player_prefs_data_resolver.h"
#include "game/data/record_batch.h"

namespace game {

ProjectProgressStorageResolver::ProjectProgressStorageResolver(DataStorage& progressStorage,
                                                               DataStorage& gameDataStorage,
                                                               std::string persistentDataPath, engine::Assets& assets)
    : _progressStorage(&progressStorage),
      _gameDataStorage(&gameDataStorage),
      _persistentDataPath(std::move(persistentDataPath)),
      _assets(&assets) {
  // What a kill in the middle of a save left: half-written temporary files go, and a
  // save of several records that had begun is finished before anything is read.
  engine::removeStaleTemporaries(_persistentDataPath + "/GameData");
  replayPendingSave(_persistentDataPath + "/GameData/" + kPendingSaveFile, _persistentDataPath + "/GameData/Data");
  // Nothing below writes to this store, so one load is enough for it.
  _gameDataStorage->InitStorage(true);
  const int result = _progressStorage->InitStorage(true);
  // Runs between the two loads of the progress store, so that the second one meets the default
  // files written here.
  ResolveMissingStorage();
  if (result == 0) _progressStorage->Clear();
  _progressStorage->InitStorage(true);
}

void ProjectProgressStorageResolver::ResolveMissingStorage() {
  mainStorageDirectories = {"/GameData", relativeStoragePath};
  for (const auto& directory : mainStorageDirectories)
    std::filesystem::create_directories(_persistentDataPath + directory);
  // create_directory makes just the last folder of a path, so the loop above must have made its
  // parents first.
  for (const char* folder : {"PlayerPrefsData", "LevelProgressData", "AchievementProgressData"})
    std::filesystem::create_directory(_persistentDataPath + relativeStoragePath + "/" + folder);

  // The resolvers write into the folders made above and therefore come last.
  PlayerPrefsDataResolver(_persistentDataPath).Resolve("");
  LevelProgressDataResolver(_persistentDataPath, *_assets).Resolve("");
  AchieveProgressDataResolver(_persistentDataPath, *_assets).Resolve("");
}

}  // namespace game
