#pragma once
// Shared by the data tests: temporary folders, and a content folder with level and
// achievement assets plus a world that loads them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/data/data_paths.h"
#include "game/data/data_types.h"

namespace data_test {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("marionette-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::string write(const std::string& relative, const std::string& text) const {
    fs::path full = path_ / relative;
    fs::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
    return full.string();
  }
  std::string read(const std::string& relative) const { return readFile(path_ / relative); }
  bool exists(const std::string& relative) const { return fs::exists(path_ / relative); }
  // Every regular file below the folder, relative and sorted.
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(path_))
      if (e.is_regular_file(ec)) out.push_back(e.path().lexically_relative(path_).generic_string());
    std::sort(out.begin(), out.end());
    return out;
  }

  static std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  fs::path path_;
};

inline fs::path sourceDir() { return fs::path(MARIONETTE_SOURCE_DIR); }

// The minimal read-only store: an index of an empty "Data" folder.
inline const char* kEmptyIndex = "{\n    \"Name\": \"Data\",\n    \"files\": [],\n    \"children\": []\n}";

inline std::string levelAssetJson(const std::string& id) {
  return "{\"type\": \"LevelAsset\", \"_name\": \"" + id + "\", \"_id\": \"" + id + "\", \"_scenePath\": \"Levels/" + id +
         "\"}";
}
inline std::string achievementJson(const std::string& id, const std::string& name) {
  return "{\"type\": \"AchievementData\", \"id\": \"" + id + "\", \"name\": \"" + name + "\"}";
}

// A temporary content folder and data folder with a world on the content.
class DataFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    game::registerDataTypes();
    content.write("StreamingAssets/Data/IndexedData.json", kEmptyIndex);
  }
  void addLevels(const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
      const std::string order = std::to_string(10 + levelCount_++);  // two digits: file-name order is play order
      content.write("Resources/LevelAssets/L" + order + "_" + id + ".json", levelAssetJson(id));
    }
  }
  void addAchievement(const std::string& file, const std::string& id, const std::string& name) {
    content.write("Resources/AchievementData/" + file + ".json", achievementJson(id, name));
  }
  // A fresh world (fresh asset cache), as at each start of the game.
  engine::World& newWorld() {
    world.reset();
    engine::WorldSettings settings;
    settings.contentDir = content.path();
    settings.dataDir = data.path();
    world = std::make_unique<engine::World>(settings);
    return *world;
  }
  game::DataPaths paths() const { return game::DataPaths::desktop(content.path(), data.path()); }
  // A progress file, relative to the data folder.
  static std::string record(const std::string& className, const std::string& name) {
    return "GameData/Data/" + className + "/" + name + ".json";
  }

  TempFolder content;
  TempFolder data;
  std::unique_ptr<engine::World> world;

 private:
  int levelCount_ = 0;
};

}  // namespace data_test
