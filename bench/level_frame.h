#pragma once
// Times full headless frames of one level (logic, physics, animation, navigation; no
// drawing): the game is booted from the menu with `--level <id>` and `script` (as a
// tester would) on a fresh data folder, `warmupFrames` are played untimed, then each
// benchmark iteration is one frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "game/composition/game_application.h"
#include "game/composition/game_options.h"

inline void TimeLevelFrames(benchmark::State& state, const std::string& levelId, const std::string& script,
                            uint64_t warmupFrames) {
  namespace fs = std::filesystem;
  const fs::path data =
      fs::temp_directory_path() / ("marionette-bench-" + levelId + "-" + std::to_string(std::random_device{}()));
  fs::create_directories(data);
  {
    game::GameOptions options;
    options.headless = true;
    options.contentDir = fs::path(MARIONETTE_SOURCE_DIR) / "content";
    options.dataDir = data;
    options.scriptFile = fs::path(MARIONETTE_SOURCE_DIR) / "content/Scripts" / script;
    options.levelId = levelId;
    game::GameApplication app(options);
    app.runFrames(warmupFrames);
    for (auto _ : state) app.runFrame();
  }
  fs::remove_all(data);
}
