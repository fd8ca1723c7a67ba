// The game's data start-up on the shipped content: on an empty data folder it leaves
// exactly these files, byte for byte; a second start keeps them. Also checks that the
// shipped read-only index matches its folder and that the level list plays in order.
#include <gtest/gtest.h>

#include "data_test_support.h"
#include "game/data/data_boot.h"
#include "game/data/data_io.h"

namespace {

using data_test::TempFolder;

// Starts the game's data layer on the shipped content with a temporary data folder, and compares
// what lands on disk with texts written out by hand. The expected files form a map from relative
// path to exact text, which is compared by file names and then by contents. Later tests use the
// same settings for a second start and for the level order. The literals and the shipped content
// must change together: a new level alters the index, the set of files and the order list.
engine::WorldSettings shippedContent(const TempFolder& data) {
  engine::WorldSettings settings;
  settings.contentDir = data_test::sourceDir() / "content";
  settings.dataDir = data.path();
  return settings;
}

// Exact text of a newly created level record, indented by two spaces and ending in a newline. Both
// serialized fields are null because these records, unlike the player's, are not saved again
// during start-up.
std::string levelFile(const std::string& id) {
  return "{\n  \"id\": \"" + id +
         "\",\n  \"levelAccessStatus\": 0,\n  \"completed\": false,\n  \"serializedName\": null,\n"
         "  \"serializedPath\": null\n}\n";
}

// The id is stored inside the file and differs from the file's name: first_steps is found in
// "First Steps.json".
std::string achievementFile(const std::string& id) {
  return "{\n  \"id\": \"" + id + "\",\n  \"counter\": 0,\n  \"serializedName\": null,\n  \"serializedPath\": null\n}\n";
}

// The index has its own layout: four spaces of indent, names in sorted order and no newline at the
// end, whereas records use two spaces and do end in one. The top-level file list is empty because
// the index itself does not exist yet when the folder is scanned for the first time.
const char* kFirstIndex =
    "{\n"
    "    \"Name\": \"Data\",\n"
    "    \"files\": [],\n"
    "    \"children\": [\n"
    "        {\n"
    "            \"Name\": \"AchievementProgressData\",\n"
    "            \"files\": [\n"
    "                \"/Data/AchievementProgressData/First Steps.json\",\n"
    "                \"/Data/AchievementProgressData/Master Thief.json\",\n"
    "                \"/Data/AchievementProgressData/Temple Keeper.json\"\n"
    "            ],\n"
    "            \"children\": []\n"
    "        },\n"
    "        {\n"
    "            \"Name\": \"LevelProgressData\",\n"
    "            \"files\": [\n"
    "                \"/Data/LevelProgressData/Falling.json\",\n"
    "                \"/Data/LevelProgressData/Fish.json\",\n"
    "                \"/Data/LevelProgressData/Hat.json\",\n"
    "                \"/Data/LevelProgressData/HelpingHand.json\",\n"
    "                \"/Data/LevelProgressData/Level1.json\",\n"
    "                \"/Data/LevelProgressData/Lightway.json\",\n"
    "                \"/Data/LevelProgressData/Noir.json\",\n"
    "                \"/Data/LevelProgressData/Pinball.json\",\n"
    "                \"/Data/LevelProgressData/Robbery.json\",\n"
    "                \"/Data/LevelProgressData/Runner.json\",\n"
    "                \"/Data/LevelProgressData/Sandbox.json\",\n"
    "                \"/Data/LevelProgressData/Temple.json\",\n"
    "                \"/Data/LevelProgressData/Tiles.json\",\n"
    "                \"/Data/LevelProgressData/Zombie.json\"\n"
    "            ],\n"
    "            \"children\": []\n"
    "        },\n"
    "        {\n"
    "            \"Name\": \"PlayerPrefsData\",\n"
    "            \"files\": [\n"
    "                \"/Data/PlayerPrefsData/PlayerPrefsData.json\"\n"
    "            ],\n"
    "            \"children\": []\n"
    "        }\n"
    "    ]\n"
    "}";

// Builds the expected folder contents for one temporary folder. This depends on the folder because
// the player file holds an absolute path, which changes with each one.
std::map<std::string, std::string> expectedFirstStart(const TempFolder& data) {
  std::map<std::string, std::string> files;
  files["GameData/Data/IndexedData.json"] = kFirstIndex;
  // Start-up clears firstLaunch and saves, so the player file carries its own path:
  // the store's base "<data>/GameData/" followed by the index's "/Data/..." path.
  files["GameData/Data/PlayerPrefsData/PlayerPrefsData.json"] =
      "{\n"
      "  \"currentLevel\": \"Level1\",\n"
      "  \"firstLaunch\": 0,\n"
      "  \"vibration\": 1,\n"
      "  \"sound\": 1,\n"
      "  \"tutorialPassed\": 0,\n"
      "  \"currency\": 0,\n"
      "  \"level_number\": 1,\n"
      "  \"level_loop\": 1,\n"
      "  \"level_count\": 0,\n"
      "  \"stage_count\": 0,\n"
      "  \"serializedName\": \"PlayerPrefsData\",\n"
      "  \"serializedPath\": \"" + data.str() + "/GameData//Data/PlayerPrefsData/PlayerPrefsData.json\"\n"
      "}\n";
  // The order of this list has no effect, since the map sorts by path; the play order is checked
  // in a test of its own.
  for (const char* id : {"Level1", "Temple", "Robbery", "Noir", "Lightway", "Tiles", "Sandbox", "Hat", "Falling", "Fish", "Zombie", "HelpingHand", "Runner", "Pinball"})
    files[std::string("GameData/Data/LevelProgressData/") + id + ".json"] = levelFile(id);
  files["GameData/Data/AchievementProgressData/First Steps.json"] = achievementFile("first_steps");
  files["GameData/Data/AchievementProgressData/Temple Keeper.json"] = achievementFile("temple_keeper");
  files["GameData/Data/AchievementProgressData/Master Thief.json"] = achievementFile("master_thief");
  return files;
}

// Compares the names of the whole folder first, so a surplus or absent file fails even if the
// expected texts match. The names leave the map in sorted order, and data.files() has to list them
// the same way.
void expectExactly(const TempFolder& data, const std::map<std::string, std::string>& expected) {
  std::vector<std::string> names;
  for (const auto& [name, text] : expected) names.push_back(name);
  EXPECT_EQ(data.files(), names);
  for (const auto& [name, text] : expected) EXPECT_EQ(data.read(name), text) << name;
}

TEST(DataBoot, FirstStartOnAnEmptyDataFolderWritesExactlyTheDefaultFiles) {
  TempFolder data;
  engine::World world(shippedContent(data));
  // Declared after the world and so destroyed before it; the data objects do not outlive the world
  // they were started from.
  game::GameData gameData = game::startGameData(world, data.path());
  expectExactly(data, expectedFirstStart(data));
  EXPECT_EQ(gameData.gameDataControl->GetCurrentLevelAsset()->Id(), "Level1");
  // The shipped read-only store is loaded as well.
  EXPECT_EQ(gameData.dataManager->GameDataStorage().QueryData<game::PlayerPrefsData>()->size(), 1u);
}

TEST(DataBoot, ASecondStartKeepsWhatIsThere) {
  TempFolder data;
  {
    // The block ends the first world and its data objects before the file is edited, like quitting
    // between two launches. The folder is declared outside and stays.
    engine::World world(shippedContent(data));
    game::startGameData(world, data.path());
  }
  auto expected = expectedFirstStart(data);
  const std::string player = "GameData/Data/PlayerPrefsData/PlayerPrefsData.json";
  // 13 is the length of the replaced text, quotes included. The same edited text goes to disk and
  // into the expectation, so a second start that wrote the defaults again would be noticed.
  expected[player].replace(expected[player].find("\"currency\": 0"), 13, "\"currency\": 50");
  data.write(player, expected[player]);
  {
    engine::World world(shippedContent(data));
    game::GameData gameData = game::startGameData(world, data.path());
    EXPECT_EQ(gameData.gameDataControl->GetPlayerPrefsData()->currency, 50);
  }
  // Every record is as it was; the fresh index now also lists itself.
  std::string index = expected["GameData/Data/IndexedData.json"];
  // The first match is the top-level folder's list, because its files are written before its
  // children. 11 is the length of the replaced text.
  index.replace(index.find("\"files\": []"), 11, "\"files\": [\n        \"/Data/IndexedData.json\"\n    ]");
  expected["GameData/Data/IndexedData.json"] = index;
  expectExactly(data, expected);
}

TEST(ShippedData, ReadOnlyIndexMatchesItsFolder) {
  game::registerDataTypes();
  const std::string base = (data_test::sourceDir() / "content/StreamingAssets").string();
  // Describes the folder as it is now and compares that with the stored index. The test does not
  // call WriteIndex, so an outdated index makes it fail instead of being renewed unnoticed.
  game::DataIO io(base, base + "/Data/IndexedData.json", "StreamingAssets");
  EXPECT_EQ(TempFolder::readFile(base + "/Data/IndexedData.json"), game::DataIO::IndexText(io.DescribeData()))
      << "re-index content/StreamingAssets/Data after changing its files";
}

TEST(ShippedData, LevelListPlaysInTheShippedOrder) {
  TempFolder data;
  engine::World world(shippedContent(data));
  game::GameData gameData = game::startGameData(world, data.path());
  std::vector<std::string> ids, scenes;
  for (const auto& level : gameData.gameDataControl->GetLevelAssetsData()) {
    ids.push_back(level->Id());
    scenes.push_back(level->SceneName());
  }
  // One list serves both checks because each shipped level's id equals its scene name. A level
  // whose scene is named differently would need a second list.
  const std::vector<std::string> order{"Level1", "Temple", "Robbery", "Noir", "Lightway", "Tiles", "Sandbox", "Hat", "Falling", "Fish", "Zombie", "HelpingHand", "Runner", "Pinball"};
  EXPECT_EQ(ids, order);
  EXPECT_EQ(scenes, order);
}

}  // namespace
