#pragma once
// The one owner of the player's progress at run time (see IGameDataControl). Levels are
// played in the order of the level list; after the last one the list starts again.
#include "engine/core/assets.h"
#include "game/data/data_manager.h"
#include "game/data/i_game_data_control.h"

namespace game {

class GameDataControl : public IGameDataControl {
 public:
  // Start-up: takes the records of the data manager's read-write store, loads the level
  // list ("LevelAssets") and the achievements ("AchievementData") and picks the current
  // level. Throws std::runtime_error when there is no player record or no level.
  GameDataControl(DataManager& dataManager, engine::Assets& assets);

  int32_t NumFailsInARow() const override { return _numFailsInARow; }
  void NumFailsInARow(int32_t value) override { _numFailsInARow = value; }

  std::shared_ptr<LevelAsset> GetCurrentLevelAsset() const override { return _currentLevelAsset; }
  void SetCurrentLevelAsset(const std::shared_ptr<LevelAsset>& levelAsset) override;
  void MoveToNextLevelAsset() override;

  std::shared_ptr<PlayerPrefsData> GetPlayerPrefsData() const override { return _playerPrefsData; }
  const std::vector<std::shared_ptr<AchievementProgressData>>& GetAchievementsProgressData() const override {
    return _achievementsProgressData;
  }
  const std::vector<std::shared_ptr<LevelProgressData>>& GetLevelsProgressData() const override {
    return _levelsProgressData;
  }
  const std::vector<std::shared_ptr<LevelAsset>>& GetLevelAssetsData() const override { return _levelAssetsData; }
  const std::vector<std::shared_ptr<AchievementData>>& GetAchievementsData() const override { return _achievementsData; }
  std::shared_ptr<AchievementProgressData> GetAchievementProgressData(const AchievementData& achievementData) const override;
  std::shared_ptr<LevelProgressData> GetLevelProgressData(const LevelAsset& levelAsset) const override;

  int32_t GetCurrentLevelNumStages() const override { return _currentLevelNumStages; }
  void SetCurrentLevelNumStages(int32_t stagesCount) override { _currentLevelNumStages = stagesCount; }
  int32_t GetCurrentLevelStageIndex() const override { return _currentLevelStageIndex; }
  int32_t GetCurrentLevelStageProgress() const override;
  void IncrementStageIndex() override { ++_currentLevelStageIndex; }
  void IncrementStageCount() override;
  int32_t GetStageCount() const override { return _playerPrefsData->stage_count; }
  void ResetStagesData() override;
  const std::string& GetCurrentStageName() const override { return _currentStageName; }
  void SetCurrentStageName(const std::string& name) override { _currentStageName = name; }
  void IncrementLevelCount() override;

 private:
  DataManager* _dataManager;
  std::shared_ptr<PlayerPrefsData> _playerPrefsData;
  std::shared_ptr<LevelAsset> _currentLevelAsset;
  std::vector<std::shared_ptr<AchievementProgressData>> _achievementsProgressData;
  std::vector<std::shared_ptr<LevelProgressData>> _levelsProgressData;
  std::vector<std::shared_ptr<LevelAsset>> _levelAssetsData;
  std::vector<std::shared_ptr<AchievementData>> _achievementsData;
  int32_t _currentLevelNumStages = 0;
  int32_t _currentLevelStageIndex = 0;
  std::string _currentStageName;
  int32_t _numFailsInARow = 0;
};

}  // namespace game
