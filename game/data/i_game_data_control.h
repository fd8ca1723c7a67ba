#pragma once
// The game data service: the player's progress at run time, the level list and the
// achievements, the current level and the stage counters of the level being played.
// Every change to a saved value is written to disk at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/achievement_data.h"
#include "game/data/achievement_progress_data.h"
#include "game/data/level_asset.h"
#include "game/data/level_progress_data.h"
#include "game/data/player_prefs_data.h"

namespace game {

class IGameDataControl {
 public:
  virtual ~IGameDataControl() = default;

  // Failures in a row (in memory only; 0 at every launch).
  virtual int32_t NumFailsInARow() const = 0;
  virtual void NumFailsInARow(int32_t value) = 0;

  virtual std::shared_ptr<LevelAsset> GetCurrentLevelAsset() const = 0;
  // Makes `levelAsset` current: stores its id as currentLevel and unlocks its record (both saved).
  virtual void SetCurrentLevelAsset(const std::shared_ptr<LevelAsset>& levelAsset) = 0;
  // Marks the current level completed and makes the next one of the list current,
  // wrapping around to the first after the last.
  virtual void MoveToNextLevelAsset() = 0;

  // The player record; callers may change it and call its Save.
  virtual std::shared_ptr<PlayerPrefsData> GetPlayerPrefsData() const = 0;
  virtual const std::vector<std::shared_ptr<AchievementProgressData>>& GetAchievementsProgressData() const = 0;
  virtual const std::vector<std::shared_ptr<LevelProgressData>>& GetLevelsProgressData() const = 0;
  virtual const std::vector<std::shared_ptr<LevelAsset>>& GetLevelAssetsData() const = 0;
  virtual const std::vector<std::shared_ptr<AchievementData>>& GetAchievementsData() const = 0;
  // The first record whose id is the asset's id, or null.
  virtual std::shared_ptr<AchievementProgressData> GetAchievementProgressData(const AchievementData& achievementData) const = 0;
  virtual std::shared_ptr<LevelProgressData> GetLevelProgressData(const LevelAsset& levelAsset) const = 0;

  virtual int32_t GetCurrentLevelNumStages() const = 0;
  virtual void SetCurrentLevelNumStages(int32_t stagesCount) = 0;
  virtual int32_t GetCurrentLevelStageIndex() const = 0;
  // Stages finished × 100 / stage total, rounded toward zero; 0 when the total is 0.
  virtual int32_t GetCurrentLevelStageProgress() const = 0;
  virtual void IncrementStageIndex() = 0;
  virtual void IncrementStageCount() = 0;
  virtual int32_t GetStageCount() const = 0;
  virtual void ResetStagesData() = 0;
  virtual const std::string& GetCurrentStageName() const = 0;
  virtual void SetCurrentStageName(const std::string& name) = 0;
  virtual void IncrementLevelCount() = 0;
};

}  // namespace game
