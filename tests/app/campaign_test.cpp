// The whole game as a player meets it: one data folder, every level of the shipped list
// in its order, each started from the menu's PLAY (no --level) and played by its shipped
// script. Each script names the level it plays; before each run the saved current level
// is already that level, so it is the win before that moved the save on, and after each
// run the level is won and the saved current level is the next one in the list: the
// progress a player makes carries over from one start to the next, through the
// interstitial advertisement that comes between levels from the second on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "harness/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(MARIONETTE_SOURCE_DIR) / "content";

// The level ids in list order (the asset files are named by their place in the list).
std::vector<std::string> LevelIds() {
  std::vector<fs::path> assets;
  for (const auto& entry : fs::directory_iterator(kContent / "Resources" / "LevelAssets"))
    if (entry.path().extension() == ".json") assets.push_back(entry.path());
  std::sort(assets.begin(), assets.end());
  std::vector<std::string> ids;
  for (const fs::path& asset : assets) ids.push_back(engine::Json::parse(std::ifstream(asset))["_id"]);
  return ids;
}

// Each level's shipped win script: win-<id in lower case>.json; the Sandbox's is its carry script.
fs::path WinScript(const std::string& id) {
  if (id == "Sandbox") return kContent / "Scripts" / "sandbox-carry.json";
  std::string lower = id;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return kContent / "Scripts" / ("win-" + lower + ".json");
}

// The last level_finish line of the analytics file.
engine::Json LastFinish(const fs::path& analytics) {
  engine::Json last;
  std::ifstream in(analytics);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    engine::Json event = engine::Json::parse(line);
    if (event["event"] == "level_finish") last = event["data"];
  }
  return last;
}

TEST(Campaign, EveryLevelIsWonFromTheMenuInListOrderAndTheProgressCarriesOver) {
  const std::vector<std::string> ids = LevelIds();
  ASSERT_GE(ids.size(), 2u);
  testing_support::TempDir folder{"marionette-campaign"};
  const fs::path data = folder.path() / "data";
  const fs::path prefs = data / "GameData" / "Data" / "PlayerPrefsData" / "PlayerPrefsData.json";
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::string& id = ids[i];
    SCOPED_TRACE("level " + id);
    const fs::path script = WinScript(id);
    ASSERT_TRUE(fs::exists(script)) << "no win script " << script;
    const engine::Json declared = engine::Json::parse(std::ifstream(script));
    ASSERT_TRUE(declared.is_object() && declared.contains("level")) << script << " names no level";
    ASSERT_EQ(declared["level"], id) << script << " names another level";
    // On the empty folder of the first run the game starts at the first level.
    if (i > 0) {
      ASSERT_EQ(engine::Json::parse(std::ifstream(prefs))["currentLevel"], id) << "the save is not yet at this level";
    } else {
      ASSERT_FALSE(fs::exists(prefs)) << "the first run starts on an empty data folder";
    }
    const fs::path log = folder.path() / (id + ".log");
    // A script that never quits by itself is stopped well after its last step.
    const std::string command = std::string(MARIONETTE_BINARY) + " --headless --seconds 240 --data-dir " +
                                data.string() + " --script " + script.string() + " --log " + log.string() +
                                " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << log;

    const engine::Json finish = LastFinish(data / "analytics.jsonl");
    ASSERT_TRUE(finish.is_object()) << "no level was finished";
    const std::string name = finish["level_name"];
    EXPECT_EQ(name, (i + 1 < 10 ? "0" : "") + std::to_string(i + 1) + "_" + id) << "the level played";
    EXPECT_EQ(finish["result"], "win");
    EXPECT_EQ(finish["level_number"], static_cast<int>(i + 1));

    const engine::Json player = engine::Json::parse(std::ifstream(prefs));
    if (i + 1 < ids.size()) {
      ASSERT_EQ(player["currentLevel"], ids[i + 1]) << "the next start plays the next level of the list";
    }
    EXPECT_EQ(player["level_number"], static_cast<int>(i + 2)) << "the saved level number moved on";
  }
}

}  // namespace
