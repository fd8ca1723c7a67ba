// Start-ups of the data manager on real folders: the first start writes the default
// progress, later starts keep what is there, and missing or unreadable files come
// back as defaults.
#include <gtest/gtest.h>

#include "data_test_support.h"
#include "engine/core/log.h"
#include "game/data/achievement_progress_data.h"
#include "game/data/data_manager.h"
#include "game/data/level_progress_data.h"
#include "game/data/player_prefs_data.h"
#include "game/data/record_json.h"

namespace {

using namespace game;

class ProgressResolver : public data_test::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    addLevels({"A", "B", "C"});
    addAchievement("Ach1", "first", "Winner");
    addAchievement("Ach2", "second", "Winner");  // same display name: shares the first one's file
  }
  std::unique_ptr<DataManager> start() { return std::make_unique<DataManager>(paths(), newWorld().assets()); }
  static std::string levelText(const std::string& id) {
    return "{\n  \"id\": \"" + id + "\",\n  \"levelAccessStatus\": 0,\n  \"completed\": false,\n"
           "  \"serializedName\": null,\n  \"serializedPath\": null\n}\n";
  }
};

TEST_F(ProgressResolver, FirstStartCreatesTheFoldersAndOneDefaultFilePerRecord) {
  auto manager = start();
  EXPECT_EQ(data.files(), (std::vector<std::string>{
                              "GameData/Data/AchievementProgressData/Winner.json",
                              "GameData/Data/IndexedData.json",
                              "GameData/Data/LevelProgressData/A.json",
                              "GameData/Data/LevelProgressData/B.json",
                              "GameData/Data/LevelProgressData/C.json",
                              "GameData/Data/PlayerPrefsData/PlayerPrefsData.json",
                          }));
  EXPECT_EQ(data.read(record("PlayerPrefsData", "PlayerPrefsData")), recordText(*PlayerPrefsData::DefaultRecord()));
  EXPECT_EQ(data.read(record("LevelProgressData", "B")), levelText("B"));
  EXPECT_EQ(data.read(record("AchievementProgressData", "Winner")),
            "{\n  \"id\": \"first\",\n  \"counter\": 0,\n  \"serializedName\": null,\n  \"serializedPath\": null\n}\n");

  // The store is loaded from a fresh index listing every file just written.
  auto players = manager->ProgressStorage().QueryData<PlayerPrefsData>();
  ASSERT_TRUE(players && players->size() == 1u);
  EXPECT_EQ((*players)[0]->currentLevel, "Level1");
  EXPECT_EQ((*players)[0]->level_loop, 1);
  auto levels = *manager->ProgressStorage().QueryData<LevelProgressData>();
  ASSERT_EQ(levels.size(), 3u);
  for (const auto& level : levels) EXPECT_EQ(level->levelAccessStatus, LevelAccessStatus::Locked);
  EXPECT_EQ(manager->ProgressStorage().QueryData<AchievementProgressData>()->size(), 1u);
  // The shipped (here: empty) read-only store is loaded too.
  EXPECT_TRUE(manager->GameDataStorage().Storage().empty());
}

TEST_F(ProgressResolver, LaterStartsKeepEditsAndRestoreOnlyWhatIsMissing) {
  start();
  const std::string edited = "{\n  \"currentLevel\": \"C\",\n  \"firstLaunch\": 0,\n  \"currency\": 250\n}\n";
  data.write(record("PlayerPrefsData", "PlayerPrefsData"), edited);
  data.write(record("LevelProgressData", "A"), R"({"id": "A", "levelAccessStatus": 1, "completed": true})");
  std::filesystem::remove(data.path() / record("LevelProgressData", "B"));
  addLevels({"D"});  // added in a release

  auto manager = start();
  EXPECT_EQ(data.read(record("PlayerPrefsData", "PlayerPrefsData")), edited);
  EXPECT_EQ(data.read(record("LevelProgressData", "B")), levelText("B"));
  EXPECT_EQ(data.read(record("LevelProgressData", "D")), levelText("D"));
  auto player = manager->ProgressStorage().QueryData<PlayerPrefsData>()->at(0);
  EXPECT_EQ(player->currency, 250);
  EXPECT_EQ(player->vibration, 0);  // missing key: constructor value
  auto levels = *manager->ProgressStorage().QueryData<LevelProgressData>();
  ASSERT_EQ(levels.size(), 4u);
  EXPECT_EQ(levels[0]->id, "A");
  EXPECT_TRUE(levels[0]->completed);
  EXPECT_EQ(levels[0]->levelAccessStatus, LevelAccessStatus::Unlocked);
  EXPECT_EQ(levels[1]->id, "B");
  EXPECT_FALSE(levels[1]->completed);
  EXPECT_EQ(levels[1]->levelAccessStatus, LevelAccessStatus::Locked);
}

TEST_F(ProgressResolver, UnreadableProgressFileIsKeptAsCorruptAndReplacedByADefault) {
  struct Case {
    std::string file;
    std::string garbage;
    std::string expected;
  };
  const Case cases[] = {
      {record("PlayerPrefsData", "PlayerPrefsData"), "{\"currency\": 9", recordText(*PlayerPrefsData::DefaultRecord())},
      {record("PlayerPrefsData", "PlayerPrefsData"), "", recordText(*PlayerPrefsData::DefaultRecord())},
      {record("PlayerPrefsData", "PlayerPrefsData"), "[]", recordText(*PlayerPrefsData::DefaultRecord())},
      {record("LevelProgressData", "B"), "{\"id\": \"B\", \"completed\": \"yes\"}", levelText("B")},
      {record("AchievementProgressData", "Winner"), "\x01\x02",
       "{\n  \"id\": \"first\",\n  \"counter\": 0,\n  \"serializedName\": null,\n  \"serializedPath\": null\n}\n"},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + " <- " + c.garbage);
    data.write(c.file, c.garbage);
    engine::ScopedLogCapture log;
    auto manager = start();
    EXPECT_EQ(data.read(c.file + ".corrupt"), c.garbage);
    EXPECT_EQ(data.read(c.file), c.expected);
    const std::string full = data.str() + "/" + c.file;
    EXPECT_TRUE(log->contains("Unreadable record file " + full + " kept as " + full +
                              ".corrupt; a default record replaces it"));
    // Start-up goes on from the default: every record is there.
    EXPECT_EQ(manager->ProgressStorage().QueryData<PlayerPrefsData>()->size(), 1u);
    EXPECT_EQ(manager->ProgressStorage().QueryData<LevelProgressData>()->size(), 3u);
    EXPECT_EQ(manager->ProgressStorage().QueryData<AchievementProgressData>()->size(), 1u);
  }
}

TEST_F(ProgressResolver, ALevelIdThatCannotNameAFileIsReportedNotWritten) {
  content.write("Resources/LevelAssets/L99_bad.json", data_test::levelAssetJson("../escape"));
  engine::ScopedLogCapture log;
  start();
  EXPECT_FALSE(std::filesystem::exists(data.path() / "GameData/Data/escape.json"));
  EXPECT_EQ(log->lines(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
