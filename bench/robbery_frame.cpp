// The robbery level, booted from the menu with `--level Robbery` (as a tester would)
// and played 2 s before anything is timed, so that both guards patrol:
// - one full headless frame: two guards watching through their cones and walking their
//   patrols by navigation path, the puppet, the navigation rebuild, physics and
//   animation, no drawing (aim: at most 2 ms on one core);
// - one guard's vision update: its cone's fan of rays as the guard's watch casts it;
// - one patrol path query: a navigation path from a guard's body to a patrol point.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_path.h"
#include "engine/navigation/navigation.h"
#include "game/composition/game_application.h"
#include "game/composition/game_options.h"
#include "game/composition/players_manager.h"
#include "game/levels/robbery/vision_cone.h"
#include "game/puppet/i_player_control.h"

namespace {

namespace fs = std::filesystem;

// The game in the robbery level, 2 s in; its data folder goes with it.
class RobberyGame {
 public:
  RobberyGame() : data_(fs::temp_directory_path() / ("marionette-bench-robbery-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(data_);
    game::GameOptions options;
    options.headless = true;
    options.contentDir = fs::path(MARIONETTE_SOURCE_DIR) / "content";
    options.dataDir = data_;
    options.scriptFile = fs::path(MARIONETTE_SOURCE_DIR) / "content/Scripts/menu-to-level.json";
    options.levelId = "Robbery";
    app_ = std::make_unique<game::GameApplication>(options);
    app_->runFrames(150);  // menu, loading, 2 s in the level
  }
  ~RobberyGame() {
    app_.reset();
    fs::remove_all(data_);
  }
  game::GameApplication& app() { return *app_; }
  engine::World& world() { return app_->world(); }

 private:
  fs::path data_;
  std::unique_ptr<game::GameApplication> app_;
};

void BM_RobberyLevelFrame(benchmark::State& state) {
  RobberyGame game;
  for (auto _ : state) game.app().runFrame();
}
BENCHMARK(BM_RobberyLevelFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

void BM_GuardVisionUpdate(benchmark::State& state) {
  RobberyGame game;
  std::vector<game::VisionCone*> cones = game.world().findAll<game::VisionCone>();
  if (cones.empty()) {
    state.SkipWithError("no guard cone in the level");
    return;
  }
  size_t seen = 0;
  for (auto _ : state) seen += cones.front()->Tick().size();
  benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_GuardVisionUpdate)->Unit(benchmark::kMicrosecond);

void BM_GuardPatrolPath(benchmark::State& state) {
  RobberyGame game;
  game::PlayersManager* players = game::PlayersManager::Instance();
  if (!players || players->enemies.empty()) {
    state.SkipWithError("no guard in the level");
    return;
  }
  const engine::Vector3 from = players->enemies.front()->GetBodyCenter();
  const engine::Vector3 to{1.0f, 0.0f, 12.5f};  // the hall guard's last point
  engine::Navigation& navigation = engine::Navigation::of(game.world());
  engine::NavPath path;
  for (auto _ : state) {
    navigation.calculatePath(from, to, engine::kNavAllAreas, path);
    benchmark::DoNotOptimize(path.corners.data());
  }
  if (path.corners.size() < 2) state.SkipWithError("no path on the level's mesh");
}
BENCHMARK(BM_GuardPatrolPath)->Unit(benchmark::kMicrosecond);

}  // namespace
