#pragma once
// How one run of the game is set up (from the command line or a test).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace game {

struct GameOptions {
  bool headless = false;
  std::filesystem::path contentDir;
  std::filesystem::path dataDir;  // empty: the default data folder
  std::filesystem::path scriptFile;
  std::filesystem::path logFile;
  std::filesystem::path traceFile;
  std::filesystem::path screenshotFile;
  std::optional<uint64_t> frames;
  std::optional<double> seconds;
  float frameTime = 1.0f / 60.0f;
  uint64_t seed = 1;
  std::string ads = "watched";
  std::string firstScene = "MainMenu";  // empty: no scene (the content check)
  // Non-empty: Play starts the level with this id instead of the saved current level.
  std::string levelId;
};

}  // namespace game
