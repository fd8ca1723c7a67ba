#pragma once
// A real world with the SDK stand-ins and the three service components on one object,
// analytics written to analytics.jsonl in a temporary data folder. The game data
// service is a small in-memory implementation of IGameDataControl holding exactly the
// values a report reads.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/world.h"
#include "engine/sdk/jsonl_analytics_backend.h"
#include "engine/sdk/sdk_services.h"
#include "engine/sdk/stand_in_ad_network.h"
#include "game/data/i_game_data_control.h"
#include "game/services/ad_controller.h"
#include "game/services/analytics_controller.h"
#include "game/services/reachability_controller.h"
#include "game/services/service_types.h"
#include "harness/temp_dir.h"

namespace services_test {

class InMemoryGameData : public game::IGameDataControl {
 public:
  // The player and level exist from the start, so tests can set fields through the pointers
  // without a null check.
  InMemoryGameData() : player(std::make_shared<game::PlayerPrefsData>()), level(std::make_shared<game::LevelAsset>()) {}

  int32_t NumFailsInARow() const override { return fails; }
  void NumFailsInARow(int32_t value) override { fails = value; }
  std::shared_ptr<game::LevelAsset> GetCurrentLevelAsset() const override { return level; }
  void SetCurrentLevelAsset(const std::shared_ptr<game::LevelAsset>& levelAsset) override { level = levelAsset; }
  // Does nothing, so a test that needs another level has to call setLevel itself.
  void MoveToNextLevelAsset() override {}
  std::shared_ptr<game::PlayerPrefsData> GetPlayerPrefsData() const override { return player; }
  const std::vector<std::shared_ptr<game::AchievementProgressData>>& GetAchievementsProgressData() const override {
    return achievementRecords;
  }
  const std::vector<std::shared_ptr<game::LevelProgressData>>& GetLevelsProgressData() const override {
    return levelRecords;
  }
  const std::vector<std::shared_ptr<game::LevelAsset>>& GetLevelAssetsData() const override { return levels; }
  const std::vector<std::shared_ptr<game::AchievementData>>& GetAchievementsData() const override { return achievements; }
  // There are no progress records to look up, so callers get null whatever they ask for.
  std::shared_ptr<game::AchievementProgressData> GetAchievementProgressData(const game::AchievementData&) const override {
    return nullptr;
  }
  std::shared_ptr<game::LevelProgressData> GetLevelProgressData(const game::LevelAsset&) const override { return nullptr; }
  int32_t GetCurrentLevelNumStages() const override { return numStages; }
  void SetCurrentLevelNumStages(int32_t stagesCount) override { numStages = stagesCount; }
  int32_t GetCurrentLevelStageIndex() const override { return stageIndex; }
  // Multiplies before the integer division: stage 2 of 4 gives 200 / 4 = 50, whereas 2 / 4 first
  // would give 0. Zero stages give 0 instead of a division by zero.
  int32_t GetCurrentLevelStageProgress() const override { return numStages == 0 ? 0 : stageIndex * 100 / numStages; }
  void IncrementStageIndex() override { ++stageIndex; }
  void IncrementStageCount() override { ++player->stage_count; }
  int32_t GetStageCount() const override { return player->stage_count; }
  // Resets the counter in the player record and the index, but leaves the number of stages and the
  // stage name as they were.
  void ResetStagesData() override {
    player->stage_count = 0;
    stageIndex = 0;
  }
  const std::string& GetCurrentStageName() const override { return stageName; }
  void SetCurrentStageName(const std::string& name) override { stageName = name; }
  void IncrementLevelCount() override { ++player->level_count; }

  // Sets the current level asset as loaded from "Resources/LevelAssets/<assetName>.json".
  void setLevel(const std::string& assetName, const std::string& id) {
    // Makes a new asset instead of changing the old one, so anyone still holding the earlier
    // pointer keeps the earlier values.
    level = std::make_shared<game::LevelAsset>();
    level->name = assetName;
    level->_id = id;
  }

  std::shared_ptr<game::PlayerPrefsData> player;
  std::shared_ptr<game::LevelAsset> level;
  int32_t fails = 0, numStages = 0, stageIndex = 0;
  std::string stageName;
  std::vector<std::shared_ptr<game::AchievementProgressData>> achievementRecords;
  std::vector<std::shared_ptr<game::LevelProgressData>> levelRecords;
  std::vector<std::shared_ptr<game::LevelAsset>> levels;
  std::vector<std::shared_ptr<game::AchievementData>> achievements;
};

// One booted game's services: the SDK stand-ins scripted by `script`, and the
// reachability, analytics and advertisement components on one object.
struct Rig {
  static constexpr float kFrame = 0.05f;

  // The world gets both folders here, the data folder being where the analytics file is later
  // read. The defaults make a report say level 1, loop 1 and "01_Level1" unless a test changes
  // them.
  explicit Rig(engine::AdNetworkScript script = {}) : world(engine::WorldSettings{content.path(), data.path()}) {
    game::registerServiceTypes();
    gameData.player->level_number = 1;
    gameData.player->level_loop = 1;
    gameData.setLevel("Level01_Level1", "Level1");
    engine::SdkSettings settings;
    settings.ads = std::move(script);
    settings.interstitialAdUnitId = "0123456789abcdef";
    settings.rewardAdUnitId = "fedcba9876543210";
    // Added before the components, since the services look up their SDKs from the world as they
    // start.
    sdk = &world.addSystem<engine::SdkServices>(world, settings);
    network = dynamic_cast<engine::StandInAdNetwork*>(&sdk->ads());
    engine::SceneObject& root = world.createObject("ProjectContext");
    reachability = &root.addComponent<game::ReachabilityController>();
    analytics = &root.addComponent<game::AnalyticsController>();
    // No container runs here, so the injected fields are filled by hand. This happens after
    // addComponent, so the components start before these pointers are set.
    analytics->_gameDataControl = &gameData;
    analytics->_reachabilityController = reachability;
    ads = &root.addComponent<game::AdController>();
    ads->_analyticsController = analytics;
  }

  void run(double seconds) {
    // Rounds because 0.05f is slightly more than 0.05: one second divided by it is just under 20,
    // and cutting off the fraction would run 19 frames.
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) world.runFrame(kFrame);
  }

  // Reads the whole file again on each call, so the result includes earlier reports of the same
  // Rig. If the file does not exist yet, the result is empty.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::ifstream in(data.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  // "<event> <ad_type> <placement> <result>" for each advertisement line.
  std::vector<std::string> adReports() const {
    std::vector<std::string> out;
    for (const auto& line : lines()) {
      const engine::Json j = engine::Json::parse(line);
      const engine::Json& d = j["data"];
      // Level, stage and tutorial events have no ad_type and are skipped, so a test can compare
      // the advertisement sequence alone.
      if (!d.contains("ad_type")) continue;
      out.push_back(j["event"].get<std::string>() + " " + d["ad_type"].get<std::string>() + " " +
                    d["placement"].get<std::string>() + " " + d["result"].get<std::string>());
    }
    return out;
  }
  int flushes() const { return dynamic_cast<engine::JsonlAnalyticsBackend&>(sdk->analytics()).flushCount(); }

  // Both folders must stay declared before the world: members are built in declaration order, and
  // the world's constructor takes their paths. They are also destroyed after it.
  testing_support::TempDir content;
  testing_support::TempDir data;
  engine::World world;
  InMemoryGameData gameData;
  engine::SdkServices* sdk = nullptr;
  engine::StandInAdNetwork* network = nullptr;
  game::ReachabilityController* reachability = nullptr;
  game::AnalyticsController* analytics = nullptr;
  game::AdController* ads = nullptr;
};

// Records every answer a requester receives.
struct Answers {
  std::vector<game::VideoAdCallbackResult> got;
  // The callback holds a pointer to this object, so the object must stay in place and outlive
  // every copy of the callback.
  std::function<void(game::VideoAdCallbackResult)> requester() {
    return [this](game::VideoAdCallbackResult r) { got.push_back(r); };
  }
};

}  // namespace services_test
