// One full headless frame of each small themed level (logic, physics, animation, no
// drawing), played from the menu by the level's shipped win script with `--level <id>`;
// the warm-up reaches the level's busiest stretch and the 300 timed frames (5 s) cover it:
//   Hat          the walk into the hat and the start of the dance (from 6 s)
//   Falling      the hanging puppet, the lever's taps and the drop through the hole (5 s)
//   Fish         the walk up the pier and the slap (4 s)
//   Zombie       the thriller: the puppet and the zombie dancing kinematic (13 s)
//   HelpingHand  the walk up the path to the glove (4 s)
// Aim: at most 2 ms a frame on one core.
#include "level_frame.h"

namespace {

void BM_HatLevelFrame(benchmark::State& state) { TimeLevelFrames(state, "Hat", "win-hat.json", 360); }
void BM_FallingLevelFrame(benchmark::State& state) { TimeLevelFrames(state, "Falling", "win-falling.json", 300); }
void BM_FishLevelFrame(benchmark::State& state) { TimeLevelFrames(state, "Fish", "win-fish.json", 240); }
void BM_ZombieLevelFrame(benchmark::State& state) { TimeLevelFrames(state, "Zombie", "win-zombie.json", 780); }
void BM_HelpingHandLevelFrame(benchmark::State& state) {
  TimeLevelFrames(state, "HelpingHand", "win-helpinghand.json", 240);
}
BENCHMARK(BM_HatLevelFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FallingLevelFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FishLevelFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZombieLevelFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HelpingHandLevelFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
