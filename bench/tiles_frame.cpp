// One full headless frame of the tiles level: the floor blinking, three tile bots
// running their intention and locomotion graphs, the puppet, physics and animation,
// no drawing. The game is booted from the menu with `--level Tiles` (as a tester
// would), and 2 s are played before the timed frames so that every character stands;
// the 300 timed frames (5 s) cover the first group's blinking and the bots' runs.
// Aim: at most 2 ms a frame on one core.
#include "level_frame.h"

namespace {

void BM_TilesLevelFrame(benchmark::State& state) {
  TimeLevelFrames(state, "Tiles", "menu-to-level.json", 150);  // menu, loading, 2 s in the level
}
BENCHMARK(BM_TilesLevelFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
