/*
 * Joins the player's loaded progress records to the list of levels and keeps track of the current
 * level. The records are shared with the read-write store, so a change made here shows there too.
 * The constructor ensures a player record, a non-empty level list and a current level, and the
 * other methods use these without checking again. Changes to a record are saved at once, several
 * together when moving to the next level, while the stage index lives in memory only.
 */
#include "game/data/game_data_control.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/data/record_batch.h"
#include "game/data/saved_counter.h"

namespace game {

GameDataControl::GameDataControl(DataManager& dataManager, engine::Assets& assets) : _dataManager(&dataManager) {
  DataStorage& progress = _dataManager->ProgressStorage();
  // If the store holds several player records, the first one is used.
  if (auto players = progress.QueryData<PlayerPrefsData>(); players && !players->empty())
    _playerPrefsData = players->front();
  if (auto achievements = progress.QueryData<AchievementProgressData>()) _achievementsProgressData = *achievements;
  if (auto levels = progress.QueryData<LevelProgressData>()) _levelsProgressData = *levels;
  if (!_playerPrefsData)
    throw std::runtime_error("GameDataControl: no player record could be read or written at " +
                             _dataManager->Paths().readWriteBase + "Data/PlayerPrefsData/PlayerPrefsData.json");

  _levelAssetsData = assets.loadAll<LevelAsset>("LevelAssets");
  _achievementsData = assets.loadAll<AchievementData>("AchievementData");
  // front() below and the modulo in MoveToNextLevelAsset both need at least one level.
  if (_levelAssetsData.empty())
    throw std::runtime_error("GameDataControl: the level list is empty: the content folder needs at least one "
                             "LevelAsset in Resources/LevelAssets");

  const std::string currentLevel = _playerPrefsData->currentLevel.value_or("");
  // An unset level id is treated like an empty one. The call also unlocks the first level and
  // saves both records.
  if (currentLevel.empty()) {
    SetCurrentLevelAsset(_levelAssetsData.front());
  } else if (_playerPrefsData->firstLaunch == 1) {
    _currentLevelAsset = _levelAssetsData.front();
    _playerPrefsData->firstLaunch = 0;
    _playerPrefsData->Save();
  } else {
    auto it = std::find_if(_levelAssetsData.begin(), _levelAssetsData.end(),
                           [&](const auto& level) { return level->Id() == currentLevel; });
    // A saved id that matches no loaded level falls back to the first level, and the player record
    // is not rewritten.
    _currentLevelAsset = it != _levelAssetsData.end() ? *it : _levelAssetsData.front();
  }
}

void GameDataControl::SetCurrentLevelAsset(const std::shared_ptr<LevelAsset>& levelAsset) {
  if (!levelAsset) throw std::invalid_argument("SetCurrentLevelAsset: no level asset");
  _currentLevelAsset = levelAsset;
  _playerPrefsData->currentLevel = levelAsset->Id();
  _playerPrefsData->Save();
  // A level without a progress record still becomes current; only the unlocking is left out.
  if (auto record = GetLevelProgressData(*levelAsset)) {
    record->levelAccessStatus = LevelAccessStatus::Unlocked;
    record->Save();
  } else {
    engine::Log::warning("GameDataControl: level '{0}' has no progress record", levelAsset->Id());
  }
}

void GameDataControl::MoveToNextLevelAsset() {
  // The finished level, the player's counters and current level, and the next level's
  // record change together: saved as one step, so a kill leaves all or none of it.
  std::vector<SerializableObject*> changed;
  // `changed` holds plain pointers; the record members of this object keep the records alive until
  // they are saved.
  if (auto record = GetLevelProgressData(*_currentLevelAsset)) {
    record->completed = true;
    changed.push_back(record.get());
  }
  // Compares pointers, not ids, so the current level has to be the very object from the list.
  auto it = std::find(_levelAssetsData.begin(), _levelAssetsData.end(), _currentLevelAsset);
  // A current level that is not in the list (set from elsewhere) counts as position -1,
  // so the advance goes to the first level.
  const size_t position = it == _levelAssetsData.end() ? _levelAssetsData.size() - 1
                                                       : static_cast<size_t>(it - _levelAssetsData.begin());
  // With three levels, position 0 leads to 1, while position 2 gives (2 + 1) % 3 = 0 and so counts
  // a loop.
  const size_t next = (position + 1) % _levelAssetsData.size();
  _playerPrefsData->level_number = saturatingAdd(_playerPrefsData->level_number, 1);
  if (next == 0) _playerPrefsData->level_loop = saturatingAdd(_playerPrefsData->level_loop, 1);
  _currentLevelAsset = _levelAssetsData[next];
  _playerPrefsData->currentLevel = _currentLevelAsset->Id();
  changed.push_back(_playerPrefsData.get());
  if (auto record = GetLevelProgressData(*_currentLevelAsset)) {
    record->levelAccessStatus = LevelAccessStatus::Unlocked;
    // When the list has a single level, the finished and the next level share one record, which
    // must be added only once.
    if (std::find(changed.begin(), changed.end(), record.get()) == changed.end()) changed.push_back(record.get());
  } else {
    engine::Log::warning("GameDataControl: level '{0}' has no progress record", _currentLevelAsset->Id());
  }
  saveTogether(_dataManager->Paths().pendingSave(), changed);
}

std::shared_ptr<AchievementProgressData> GameDataControl::GetAchievementProgressData(
    const AchievementData& achievementData) const {
  // Records without an id are passed over, and the first match wins if ids repeat.
  for (const auto& record : _achievementsProgressData)
    if (record->id && *record->id == achievementData.id) return record;
  return nullptr;
}

std::shared_ptr<LevelProgressData> GameDataControl::GetLevelProgressData(const LevelAsset& levelAsset) const {
  for (const auto& record : _levelsProgressData)
    if (record->id && *record->id == levelAsset.Id()) return record;
  return nullptr;
}

int32_t GameDataControl::GetCurrentLevelStageProgress() const {
  if (_currentLevelNumStages == 0) return 0;
  // Multiplies before dividing because this is integer division: stage 1 of 3 gives 100 / 3 = 33,
  // whereas 1 / 3 first would give 0. The index is not capped, so 4 of 3 gives 133.
  return _currentLevelStageIndex * 100 / _currentLevelNumStages;
}

void GameDataControl::IncrementStageCount() {
  _playerPrefsData->stage_count = saturatingAdd(_playerPrefsData->stage_count, 1);
  _playerPrefsData->Save();
}

// Resets the saved stage count as well as the unsaved stage index; the number of stages stays as
// set.
void GameDataControl::ResetStagesData() {
  _playerPrefsData->stage_count = 0;
  _playerPrefsData->Save();
  _currentLevelStageIndex = 0;
}

// level_count is separate from level_number, which MoveToNextLevelAsset raises.
void GameDataControl::IncrementLevelCount() {
  _playerPrefsData->level_count = saturatingAdd(_playerPrefsData->level_count, 1);
  _playerPrefsData->Save();
}

}  // namespace game
