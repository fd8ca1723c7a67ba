// Time control: the freeze and unfreeze tweens in real time, the static freeze, the
// level and stage timers, and the scripted time-scale ramp.
#include "game/composition/time_control.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweener.h"

namespace game {
namespace {

// Tests how tweens, immediate calls and a routine drive the world's time scale, and how the level
// and stage timers follow it. The fixture installs the tweens, creates one control and counts its
// two completion events. The tests run frames of known length and read the scale between them. As
// the ramps use real time, frame lengths translate directly into progress even when the scale is
// near zero.
class TimeControlTest : public ::testing::Test {
 protected:
  TimeControlTest() {
    TimeControl::RegisterTypes();
    engine::installTweens(world);
    control = &world.createObject("TimeControl").addComponent<TimeControl>();
    control->timeFreezed.subscribe(this, [this] { ++freezed; });
    control->timeUnfreezed.subscribe(this, [this] { ++unfreezed; });
  }
  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) world.runFrame(seconds);
  }
  float scale() const { return world.time().timeScale(); }

  engine::World world;
  TimeControl* control = nullptr;
  int freezed = 0;
  int unfreezed = 0;
};

TEST_F(TimeControlTest, FreezeEasesTowardsTheFrozenScaleInRealTimeAndRaisesOnce) {
  control->FreezeTime();
  Frames(5, 0.1f);
  // Five frames of 0.1 s are half of the one-second tween. outQuint(0.5) is 1 - 0.5^5 = 0.96875,
  // so the scale is 1 - 0.93 * 0.96875, about 0.099.
  EXPECT_NEAR(scale(), 1.0f + (0.07f - 1.0f) * engine::ease::outQuint(0.5f), 1e-4f);
  // Six frames rather than five, so rounding in the summed 0.1 steps cannot leave the tween just
  // short of its end.
  Frames(6, 0.1f);
  EXPECT_FLOAT_EQ(scale(), 0.07f);
  EXPECT_EQ(freezed, 1);
  // The tween is kept: a second freeze starts again from 1.
  control->FreezeTime();
  world.runFrame(0.01f);
  // A tween that went on from 0.07 could not be above 0.5 here. Restarted from 1, it is at about
  // 0.954 after 0.01 s.
  EXPECT_GT(scale(), 0.5f);
  Frames(12, 0.1f);
  EXPECT_EQ(freezed, 2);
  EXPECT_EQ(unfreezed, 0);
}

TEST_F(TimeControlTest, StaticUnfreezeMidwayRestoresAtOnceAndTheFreezeNeverCompletes) {
  control->FreezeTime();
  Frames(5, 0.1f);
  ASSERT_LT(scale(), 0.5f);
  control->UnfreezeTimeStatic();
  EXPECT_EQ(scale(), 1.0f);
  // Two more seconds would let a tween that was still running pull the scale down again or raise
  // the event.
  Frames(20, 0.1f);
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_EQ(freezed, 0);
}

TEST_F(TimeControlTest, UnfreezeDuringAFreezeStopsTheFreeze) {
  control->FreezeTime();
  Frames(3, 0.1f);
  control->UnfreezeTime();
  Frames(20, 0.1f);  // well past where the freeze would have ended
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_EQ(unfreezed, 1);
  EXPECT_EQ(freezed, 0);
}

TEST_F(TimeControlTest, UnfreezeStartsAtTheFrozenScaleWhateverTheScale) {
  control->FreezeTimeStatic();
  EXPECT_EQ(scale(), 0.0f);
  control->UnfreezeTime();
  // The tween moves on although the scale is 0. Two frames of 0.05 s complete it, so after the
  // first one the scale lies strictly between 0.07 and 1.
  world.runFrame(0.05f);
  EXPECT_GT(scale(), 0.07f);
  EXPECT_LT(scale(), 1.0f);
  world.runFrame(0.05f);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_EQ(unfreezed, 1);
}

TEST_F(TimeControlTest, TimersFollowTheScaledFrameTime) {
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(control->GetTimeFromStart()->Timer(), 1.0f);
  EXPECT_FLOAT_EQ(control->GetStageTimeFromStart()->Timer(), 1.0f);
  control->FreezeTimeStatic();
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(control->GetTimeFromStart()->Timer(), 1.0f);
  EXPECT_FLOAT_EQ(control->GetStageTimeFromStart()->Timer(), 1.0f);
  control->UnfreezeTimeStatic();
  world.time().setTimeScale(0.5f);
  world.runFrame(0.25f);
  // A frame of 0.25 s at half scale adds 0.125 to the 1.0 kept through the freeze.
  EXPECT_FLOAT_EQ(control->GetTimeFromStart()->Timer(), 1.125f);
}

TEST_F(TimeControlTest, ResetGivesNewTimersAndOldReferencesKeepTheirValues) {
  Frames(2, 0.25f);
  std::shared_ptr<LevelTimer> old = control->GetTimeFromStart();
  std::shared_ptr<StageTimer> oldStage = control->GetStageTimeFromStart();
  // Replaces the timer objects instead of zeroing them. The old level timer stays at 2 * 0.25 =
  // 0.5 and receives no more time.
  control->ResetAllTimers();
  EXPECT_NE(control->GetTimeFromStart(), old);
  EXPECT_NE(control->GetStageTimeFromStart(), oldStage);
  world.runFrame(0.25f);
  EXPECT_FLOAT_EQ(old->Timer(), 0.5f);
  EXPECT_FLOAT_EQ(control->GetTimeFromStart()->Timer(), 0.25f);
  control->ResetStageTimer();
  EXPECT_FLOAT_EQ(control->GetStageTimeFromStart()->Timer(), 0.0f);
  EXPECT_FLOAT_EQ(control->GetTimeFromStart()->Timer(), 0.25f);
}

TEST_F(TimeControlTest, RetiredTimersGoAwayWithTheirLastHolder) {
  // Level after level, the time control keeps only the current timers.
  std::weak_ptr<LevelTimer> level = control->GetTimeFromStart();
  std::weak_ptr<StageTimer> stage = control->GetStageTimeFromStart();
  // The weak pointers expire only when no owner is left, so a control that kept its retired timers
  // would show up here.
  for (int load = 0; load < 3; ++load) control->ResetAllTimers();
  EXPECT_TRUE(level.expired());
  EXPECT_TRUE(stage.expired());
  EXPECT_EQ(control->GetTimeFromStart().use_count(), 2);  // the control's and this one
}

TEST(LevelTimer, TimeFromStartIsTheWholeSecondsWithinTheMinute) {
  struct Case {
    float seconds;
    int expected;
  };
  // The fraction is cut off, not rounded, and whole minutes are dropped: 125.5 gives 125 - 120 =
  // 5, 59.99 stays 59 and 60.0 wraps to 0.
  for (const Case& c : {Case{125.5f, 5}, Case{75.8f, 15}, Case{59.99f, 59}, Case{60.0f, 0}, Case{0.4f, 0}}) {
    LevelTimer timer;
    timer.SetTimer(c.seconds);
    EXPECT_EQ(timer.TimeFromStart(), c.expected) << c.seconds;
    EXPECT_FLOAT_EQ(timer.Timer(), c.seconds);
  }
}

TEST_F(TimeControlTest, ScaleTimeRampsLinearlyInRealTimeThenSetsTheEnd) {
  control->startRoutine(control->ScaleTime(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(scale(), 1.0f);
  Frames(2, 0.25f);
  // The ramp trails by one frame: after two frames of 0.25 s it is at 1 - 0.25 = 0.75, so the
  // whole second is covered by the five frames run here.
  EXPECT_FLOAT_EQ(scale(), 0.75f);
  Frames(3, 0.25f);
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

}  // namespace
}  // namespace game
