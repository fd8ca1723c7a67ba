// One full headless frame of the runner level: the forced run, the lane steering and a
// lane change's push, the coin and letter pick-ups, physics and animation, no drawing.
// The win script plays from the menu; after the first 3 s the 600 timed frames (10 s)
// cover the end of the coins, the swipe to the left lane and the letters.
// Aim: at most 2 ms a frame on one core.
#include "level_frame.h"

namespace {

void BM_RunnerLevelFrame(benchmark::State& state) { TimeLevelFrames(state, "Runner", "win-runner.json", 180); }
BENCHMARK(BM_RunnerLevelFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
