// One full headless frame of the pinball level: the limp puppet thrown about the table
// by the flippers (held by the win script) and the bumpers, its contacts with the
// targets, physics and animation, no drawing. After the first 3 s the 600 timed frames
// (10 s) cover the first throws and the steps they finish.
// Aim: at most 2 ms a frame on one core.
#include "level_frame.h"

namespace {

void BM_PinballLevelFrame(benchmark::State& state) { TimeLevelFrames(state, "Pinball", "win-pinball.json", 180); }
BENCHMARK(BM_PinballLevelFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
