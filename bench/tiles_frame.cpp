// One full headless frame of the tiles level: the floor blinking, three tile bots
// running their intention and locomotion graphs, the puppet, physics and animation,
// no drawing. The game is booted from the menu with `--level Tiles` (as a tester
// would), and 2 s are played before the timed frames so that every character stands;
// the 300 timed frames (5 s) cover the first group's blinking and the bots' runs.
// Aim: at most 2 ms a frame on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "game/composition/game_application.h"
#include "game/composition/game_options.h"

namespace {

void BM_TilesLevelFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("marionette-bench-tiles-" + std::to_string(std::random_device{}()));
  fs::create_directories(data);
  {
    game::GameOptions options;
    options.headless = true;
    options.contentDir = fs::path(MARIONETTE_SOURCE_DIR) / "content";
    options.dataDir = data;
    options.scriptFile = fs::path(MARIONETTE_SOURCE_DIR) / "content/Scripts/menu-to-level.json";
    options.levelId = "Tiles";
    game::GameApplication app(options);
    app.runFrames(150);  // menu, loading, 2 s in the level
    for (auto _ : state) app.runFrame();
  }
  fs::remove_all(data);
}
BENCHMARK(BM_TilesLevelFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
