// One whole headless frame of the first level while it is played: the tutorial script
// walks the puppet through the level (pushing the crate, the hint, the bridge, the
// lever and the door) and every iteration is one frame of 1/60 s (logic, one or two
// physics steps, animation, interface; nothing is drawn), on one core. When the script
// has won the level and moved on, a fresh game is set up (untimed) and the play starts
// again, so the figure is the average frame over the whole play.
//
//   ./bench_level1_frame  -> BM_Level1Frame: microseconds per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "game/composition/flow_control.h"
#include "game/composition/game_application.h"
#include "game/composition/players_manager.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(MARIONETTE_SOURCE_DIR) / "content";
constexpr float kFrame = 1.0f / 60.0f;
// The script presses Next at 58 s; the level's play is over by then.
constexpr double kPlaySeconds = 58;

class Play {
 public:
  Play() : dataDir_(std::filesystem::temp_directory_path() / "marionette-bench-level1") {
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    game::GameOptions options;
    options.headless = true;
    options.contentDir = kContent;
    options.dataDir = dataDir_;
    options.scriptFile = kContent / "Scripts" / "win-level1.json";
    options.frameTime = kFrame;
    app_ = std::make_unique<game::GameApplication>(options);
    // From the menu into the level: the frames measured are the level's.
    auto& flow = engine::ProjectContext::of(app_->world())->resolve<game::FlowControl>();
    for (int i = 0; i < 600; ++i) {
      app_->runFrame();
      auto* players = game::PlayersManager::Instance();
      if (players && !players->mainPlayer.empty() && !flow.gameRunProcess) return;
    }
    throw std::runtime_error("the first level did not load");
  }
  ~Play() {
    app_.reset();
    std::filesystem::remove_all(dataDir_);
  }
  bool Over() const { return app_->world().time().unscaledTime() >= kPlaySeconds; }
  void Frame() { app_->runFrame(); }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<game::GameApplication> app_;
};

void BM_Level1Frame(benchmark::State& state) {
  auto play = std::make_unique<Play>();
  for (auto _ : state) {
    play->Frame();
    if (play->Over()) {
      state.PauseTiming();
      play.reset();
      play = std::make_unique<Play>();
      state.ResumeTiming();
    }
  }
  state.SetLabel("1/60 s frames of the tutorial's play");
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond)->MinTime(5.0);

}  // namespace
