// One drawn frame of the first level at 1280 x 720: the shadow map, the lit and
// textured meshes, the lines and the interface, drawn offscreen and waited for (so the
// figure is the whole frame, not the time to queue it). On a machine without a GPU
// this is Mesa's software renderer (llvmpipe); the renderer's name is the label.
//
//   ./bench_frame_draw   -> BM_DrawLevel1Frame, milliseconds per frame
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "engine/frontend/frontend.h"
#include "game/composition/game_application.h"
#include "game/composition/players_manager.h"

namespace {

void BM_DrawLevel1Frame(benchmark::State& state) {
  // A data folder of its own, so the run saves nothing where a player's data lives.
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("marionette-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  game::GameOptions options;
  options.contentDir = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content";
  options.dataDir = data;
  options.headless = true;
  options.scriptFile = options.contentDir / "Scripts" / "menu-to-level.json";
  options.screenshotFile = data / "frame.png";  // opens the offscreen surface
  struct Cleanup {
    std::filesystem::path folder;
    ~Cleanup() { std::filesystem::remove_all(folder); }
  } cleanup{data};
  game::GameApplication app(options);
  if (!app.drawing()) {
    state.SkipWithError("no offscreen drawing surface on this machine");
    return;
  }
  app.runSeconds(4);  // the menu, the loading screen, then the level with the puppet standing
  if (!game::PlayersManager::Instance() || game::PlayersManager::Instance()->mainPlayer.empty()) {
    state.SkipWithError("the first level did not start");
    return;
  }
  app.drawFrame();  // first use: shaders, textures and meshes uploaded
  for (auto _ : state) app.drawFrame();
  state.SetLabel(app.frontend()->glDescription());
}
BENCHMARK(BM_DrawLevel1Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
