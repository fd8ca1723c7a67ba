// One whole headless frame of the first level while it is played: the tutorial script
// walks the puppet through the level (pushing the crate, the hint, the bridge, the
// lever and the door) and every iteration is one frame of 1/60 s (logic, one or two
// physics steps, animation, interface; nothing is drawn), on one core. When the script
// has won the level and moved on, a fresh game is set up (untimed) and the play starts
// again, so the figure is the average frame over the whole play.
//
//   ./bench_level1_frame  -> BM_Level1Frame: microseconds per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/headless_game.h"
#include "game/composition/players_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The script presses Next at 58 s; the level's play is over by then.
constexpr double kPlaySeconds = 58;

class Play {
 public:
  // From the menu into the level: the frames measured are the level's.
  Play() : game_("level1", "win-level1.json", kFrame) {
    game_.RunUntilInLevel(
        [] {
          auto* players = game::PlayersManager::Instance();
          return players && !players->mainPlayer.empty();
        },
        600);
  }
  bool Over() { return game_.World().time().unscaledTime() >= kPlaySeconds; }
  void Frame() { game_.Frame(); }

 private:
  bench_support::HeadlessGame game_;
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
