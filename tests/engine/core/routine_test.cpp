// Routine timing at a fixed frame time, stopping with the owner, and errors.
#include <gtest/gtest.h>

#include "core_test_support.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

using namespace core_test;
using engine::Routine;

namespace {

// Drives engine coroutines frame by frame with a constant step and checks in which frame a wait
// lets them go on. The tests start a routine on an Owner component through startRoutine, advance
// the world with runFrame and then read what the routine's body left behind: frame numbers, marks,
// counters or a log line. Routines write into these results by reference, so the results must
// outlive the last resume. Stopping is tested from the owner's side as well as through the handle
// that a start returns.
constexpr float kFrame = 0.1f;

struct Owner : engine::Component {
  std::vector<std::string> marks;
  void lateUpdate() override { marks.push_back("late"); }
};

class RoutineTest : public ::testing::Test {
 protected:
  engine::World world{settingsWithContent()};
  // Declared after world because its initializer uses it; members are initialized in declaration
  // order.
  Owner& owner = world.createObject("Owner").addComponent<Owner>();
  uint64_t frame() const { return world.time().frameCount(); }
};

// Writes the frame count at the start and again after the wait, so one entry means still waiting
// and two mean finished. The wait is copied into the coroutine, but w and at are references that
// the caller must keep alive.
Routine recordFrames(const engine::World& w, std::vector<uint64_t>& at, engine::WaitAwaiter wait) {
  at.push_back(w.time().frameCount());
  co_await wait;
  at.push_back(w.time().frameCount());
}

struct WaitCase {
  const char* name;
  engine::WaitAwaiter wait;
  uint64_t resumeFrame;  // started between frames 1 and 2
};

TEST_F(RoutineTest, WaitsResumeInTheExpectedFrame) {
  // Each routine starts with the clock at 0.1 s. A wait of 0.25 s is due at 0.35 s, after frame 3
  // (0.3 s) and before frame 4 (0.4 s). A wait of 0.3 s is due exactly at frame 4, so a rounding
  // error that made it late would show as frame 5.
  const std::vector<WaitCase> cases = {
      {"next frame", engine::nextFrame(), 2},
      {"zero seconds", engine::seconds(0), 2},
      {"negative seconds", engine::seconds(-1), 2},
      {"0.25 s", engine::seconds(0.25), 4},  // 1 + ceil(0.25 / 0.1)
      {"0.3 s", engine::seconds(0.3), 4},
      {"end of frame", engine::endOfFrame(), 2},
  };
  for (const auto& c : cases) {
    // A new world for each case starts the frame count afresh, so the frame numbers in the table
    // hold for all of them.
    engine::World w{settingsWithContent()};
    auto& o = w.createObject("O").addComponent<Owner>();
    std::vector<uint64_t> at;
    w.runFrame(kFrame);
    o.startRoutine(recordFrames(w, at, c.wait));
    for (int i = 0; i < 6; ++i) w.runFrame(kFrame);
    ASSERT_EQ(at.size(), 2u) << c.name;
    EXPECT_EQ(at[1], c.resumeFrame) << c.name;
  }
}

Routine marksAroundEndOfFrame(Owner& o) {
  o.marks.push_back("start");
  co_await engine::endOfFrame();
  o.marks.push_back("end of frame");
  co_await engine::nextFrame();
  o.marks.push_back("next frame");
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateHooks) {
  world.runFrame(kFrame);
  owner.marks.clear();
  // Started before the frame loop reaches late hooks of frame 2.
  world.runFrame(kFrame);
  owner.marks.clear();
  owner.startRoutine(marksAroundEndOfFrame(owner));
  world.runFrame(kFrame);
  world.runFrame(kFrame);
  // startRoutine runs the body up to its first wait, so "start" comes before any frame. In the
  // second frame the nextFrame wait resumes ahead of the late hooks.
  EXPECT_EQ(owner.marks, (std::vector<std::string>{"start", "late", "end of frame", "next frame", "late"}));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZero) {
  std::vector<uint64_t> scaled, unscaled;
  world.runFrame(kFrame);
  owner.startRoutine(recordFrames(world, scaled, engine::seconds(0.15)));
  owner.startRoutine(recordFrames(world, unscaled, engine::unscaledSeconds(0.15)));
  // Both waits have already begun, so the new scale has to reach a wait in progress.
  world.time().setTimeScale(0);
  for (int i = 0; i < 5; ++i) world.runFrame(kFrame);
  EXPECT_EQ(scaled.size(), 1u);
  EXPECT_EQ(unscaled.size(), 2u);
  world.time().setTimeScale(1);
  // Two frames give 0.2 s; one alone would stop at 0.1 s, short of 0.15 s.
  for (int i = 0; i < 2; ++i) world.runFrame(kFrame);
  EXPECT_EQ(scaled.size(), 2u);
}

Routine waitForFlag(bool& flag, int& after) {
  // The lambda holds flag by reference, so a change made after the start is seen at a later check.
  co_await engine::waitUntil([&] { return flag; });
  ++after;
}

Routine inner(std::vector<std::string>& log) {
  log.push_back("inner start");
  co_await engine::nextFrame();
  log.push_back("inner end");
}

Routine outer(std::vector<std::string>& log) {
  log.push_back("outer start");
  // The inner routine starts at once, and this one goes on in the same frame in which the inner
  // one ends.
  co_await inner(log);
  log.push_back("outer end");
}

TEST_F(RoutineTest, PredicatesAndNestedRoutines) {
  bool flag = false;
  int after = 0;
  owner.startRoutine(waitForFlag(flag, after));
  world.runFrame(kFrame);
  EXPECT_EQ(after, 0);
  flag = true;
  world.runFrame(kFrame);
  EXPECT_EQ(after, 1);

  std::vector<std::string> log;
  owner.startRoutine(outer(log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
  world.runFrame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

Routine forever(int& ticks) {
  while (true) {
    ++ticks;
    co_await engine::nextFrame();
  }
}

TEST_F(RoutineTest, StopsWhenTheOwnerIsDisabledDestroyedOrAsked) {
  int a = 0, b = 0, c = 0;
  auto& other = world.createObject("Other").addComponent<Owner>();
  auto& third = world.createObject("Third").addComponent<Owner>();
  owner.startRoutine(forever(a));
  other.startRoutine(forever(b));
  auto handle = third.startRoutine(forever(c));
  world.runFrame(kFrame);
  // One tick comes from the start itself, the other from the frame.
  EXPECT_EQ(a, 2);
  owner.setEnabled(false);
  world.destroy(other.object());
  third.stopRoutine(handle);
  EXPECT_FALSE(world.routines().isRunning(handle));
  for (int i = 0; i < 3; ++i) world.runFrame(kFrame);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(world.routines().runningCount(), 0u);
  // A disabled component cannot start one.
  engine::ScopedLogCapture log;
  EXPECT_FALSE(owner.startRoutine(forever(a)));
  EXPECT_TRUE(log->contains("cannot start"));
}

// Waits first, so that the exception arises inside runFrame and not inside startRoutine.
Routine throwsLater() {
  co_await engine::nextFrame();
  throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
  engine::ScopedLogCapture log;
  owner.startRoutine(throwsLater());
  world.runFrame(kFrame);
  world.runFrame(kFrame);
  EXPECT_TRUE(log->contains("routine failed"));
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

}  // namespace
