// One full headless frame of the light-way level: the race order (three navigation
// paths to the gem each frame), two followers trailing the puppet and, once the light
// path unrolls, walking their own paths to the gem, the light path's cycle, the
// off-screen indicators, the puppet, physics and animation, no drawing. The game is
// booted from the menu with `--level Lightway` and played by the win script; 5 s are
// played (4 s of them in the level) before the timed frames, and the 600 timed frames (10 s) cover the followers
// trailing the puppet and learning the way when the path unrolls.
// Aim: at most 2 ms a frame on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "game/composition/game_application.h"
#include "game/composition/game_options.h"

namespace {

void BM_LightwayLevelFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("marionette-bench-lightway-" + std::to_string(std::random_device{}()));
  fs::create_directories(data);
  {
    game::GameOptions options;
    options.headless = true;
    options.contentDir = fs::path(MARIONETTE_SOURCE_DIR) / "content";
    options.dataDir = data;
    options.scriptFile = fs::path(MARIONETTE_SOURCE_DIR) / "content/Scripts/win-lightway.json";
    options.levelId = "Lightway";
    game::GameApplication app(options);
    app.runFrames(300);  // menu, loading, 4 s in the level
    for (auto _ : state) app.runFrame();
  }
  fs::remove_all(data);
}
BENCHMARK(BM_LightwayLevelFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
