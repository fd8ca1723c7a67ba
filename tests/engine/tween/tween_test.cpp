// Tweens in a real world at a fixed frame time: callback order, delays, loops,
// sequences, control, keeping after completion, phases, scaled and unscaled time.
#include <gtest/gtest.h>

#include "engine/core/core_types.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_helpers.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenPhase;

namespace {

// Binary fractions keep the clocks exact: 8 frames a second, 16 physics steps.
constexpr float kFrame = 0.125f;

// Settings shared by the worlds of these tests, which build tweens, step whole frames and compare
// values and recorded callbacks. A physics step of 1/16 s puts two steps into each frame of 1/8 s
// at normal speed. The core types are registered on each call, before a world is built from the
// result.
engine::WorldSettings settings() {
  engine::registerCoreTypes();
  engine::WorldSettings s;
  s.fixedDeltaTime = 0.0625f;
  return s;
}

class Tweens : public ::testing::Test {
 protected:
  engine::World world{settings()};
  // Declared after the world because members are initialised in order and the tweener is installed
  // into that world.
  engine::Tweener& tweener = engine::installTweens(world);
  std::vector<std::string> events;
  float value = 0;

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.runFrame(kFrame);
  }
  // A linear tween of `value` to `end`, recording its callbacks as "<name>.<kind>".
  Tween recorded(const std::string& name, float end, float duration, float* target = nullptr) {
    // The pointer is captured by value, so the getter and setter stay usable after this method
    // returns. The float it points to must outlive the tween.
    float* v = target ? target : &value;
    return tweener.to<float>([v] { return *v; }, [v](float x) { *v = x; }, end, duration)
        .setEase(Ease::Linear)
        .onStart([this, name] { events.push_back(name + ".start"); })
        .onComplete([this, name] { events.push_back(name + ".complete"); })
        .onRewind([this, name] { events.push_back(name + ".rewind"); });
  }
  using Events = std::vector<std::string>;
};

TEST_F(Tweens, CallbacksComeInOrderAndRestartRewindsFirst) {
  Tween t = tweener.to<float>([this] { return value; }, [this](float x) { value = x; }, 1.0f, 0.5f)
                .onStart([this] { events.push_back("start"); })
                .onUpdate([this] { events.push_back("update " + std::to_string(value).substr(0, 6)); })
                .onComplete([this] { events.push_back("complete"); })
                .onRewind([this] { events.push_back("rewind"); })
                .setKeepAfterCompletion();
  // The duration of 0.5 s is four frames. Out-quad is 1 - (1 - t)^2, so the first frame, at t =
  // 0.25, gives 1 - 0.5625 = 0.4375.
  frames(5);  // the fifth frame finds it complete
  // The default ease is out-quad: 0.4375 at a quarter, 0.75 at half, 0.9375 at three quarters.
  EXPECT_EQ(events, (Events{"start", "update 0.4375", "update 0.7500", "update 0.9375", "update 1.0000", "complete"}));
  EXPECT_TRUE(t.isActive());
  EXPECT_TRUE(t.isComplete());
  EXPECT_FALSE(t.isPlaying());

  events.clear();
  // Possible after completion only because the tween was kept. The start callback fires again
  // after the rewind.
  t.restart();
  EXPECT_FLOAT_EQ(value, 0);  // back at the start value captured at the first start
  frames(1);
  EXPECT_EQ(events, (Events{"rewind", "start", "update 0.4375"}));
}

TEST_F(Tweens, DelaysHoldTheStartAndRestartRepeatsThem) {
  // The delay and the duration are two frames each, so the tween starts in the second frame and
  // completes in the fourth.
  Tween t = recorded("t", 1, 0.25f).setDelay(0.25f).setKeepAfterCompletion();
  frames(1);
  EXPECT_TRUE(events.empty());
  frames(1);  // the delay ends exactly here: start at the start value
  EXPECT_EQ(events, Events{"t.start"});
  EXPECT_FLOAT_EQ(value, 0);
  frames(2);
  EXPECT_EQ(events, (Events{"t.start", "t.complete"}));
  events.clear();
  // With the delay included, the rewind is reported first and the start only when the delay has
  // run out again, two frames later.
  t.restart(/*includeDelay=*/true);
  frames(1);
  EXPECT_EQ(events, Events{"t.rewind"});
  frames(1);
  EXPECT_EQ(events, (Events{"t.rewind", "t.start"}));
  events.clear();
  // Without the delay, a single frame both starts the tween and takes it half way.
  t.restart(/*includeDelay=*/false);
  frames(1);
  EXPECT_EQ(events, (Events{"t.rewind", "t.start"}));
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(Tweens, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> values;  // after each frame
    bool completes;
  };
  // One pass takes two frames. Restart ends at 1, while two Yoyo passes end back at 0, and the
  // extra last frame shows that the value then rests. A count of -1 runs without end, so that
  // tween must still be active.
  const std::vector<Case> cases = {
      {LoopType::Restart, 2, {0.5f, 1, 0.5f, 1, 1}, true},
      {LoopType::Yoyo, 2, {0.5f, 1, 0.5f, 0, 0}, true},
      {LoopType::Yoyo, -1, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f}, false},
  };
  for (const auto& c : cases) {
    // Each case has its own world, so the endless tween of one cannot run on in another.
    engine::World w{settings()};
    auto& tw = engine::installTweens(w);
    float v = 0;
    bool completed = false;
    Tween t = tw.to<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f)
                  .setEase(Ease::Linear)
                  .setLoops(c.loops, c.type)
                  .onComplete([&] { completed = true; });
    std::vector<float> seen;
    for (size_t i = 0; i < c.values.size(); ++i) {
      w.runFrame(kFrame);
      seen.push_back(v);
    }
    // Comparing floats exactly works here because each value is a binary fraction.
    EXPECT_EQ(seen, c.values) << "loops " << c.loops;
    EXPECT_EQ(completed, c.completes) << "loops " << c.loops;
    EXPECT_EQ(t.isActive(), !c.completes) << "loops " << c.loops;
  }
}

TEST_F(Tweens, SequencesPlayAppendedInsertedIntervalsAndCallbacksInTimeOrder) {
  float a = 0, b = 0, c = 0;
  engine::Sequence s = tweener.sequence();
  // On the time line, A runs from 0 to 0.25, a gap follows until 0.5, and B runs from 0.5 to 0.75.
  // C is inserted from 0.125 to 0.375 and does not move the end, so appendCallback lands at 0.75,
  // the full duration.
  s.append(recorded("A", 1, 0.25f, &a))
      .appendInterval(0.25f)
      .append(recorded("B", 1, 0.25f, &b))
      .insert(0.125f, recorded("C", 1, 0.25f, &c))
      .insertCallback(0.5f, [this] { events.push_back("callback"); })
      .appendCallback([this] { events.push_back("end callback"); });
  s.onStart([this] { events.push_back("S.start"); }).onComplete([this] { events.push_back("S.complete"); });
  EXPECT_FLOAT_EQ(s.fullDuration(), 0.75f);
  std::vector<Events> perFrame;
  for (int i = 0; i < 7; ++i) {
    events.clear();
    frames(1);
    perFrame.push_back(events);
  }
  // Frame n reaches n * 0.125 s. Frame 1 reaches 0.125, where C begins, and frame 4 reaches 0.5,
  // where B begins and the inserted callback is due. At equal times B comes first, and the
  // sequence completes after its last stage and the end callback.
  EXPECT_EQ(perFrame, (std::vector<Events>{
                          {"S.start", "A.start", "C.start"},
                          {"A.complete"},
                          {"C.complete"},
                          {"B.start", "callback"},
                          {},
                          {"B.complete", "end callback", "S.complete"},
                          {},
                      }));
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_FALSE(s.isActive());  // not kept: gone, and its tweens with it
  EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST_F(Tweens, LoopingSequenceRewindsPlayedStagesAndReplaysTheirFirstStartValues) {
  value = 3;
  engine::Sequence s = tweener.sequence();
  // Both stages drive the same value, 3 to 50 and then 50 to 1, so a start value captured afresh
  // in the second cycle would be 1 and not 3.
  s.append(recorded("unroll", 50, 0.25f)).append(recorded("rollBack", 1, 0.25f)).setLoops(-1);
  frames(4);  // first cycle: no rewinds
  EXPECT_EQ(events, (Events{"unroll.start", "unroll.complete", "rollBack.start", "rollBack.complete"}));
  EXPECT_FLOAT_EQ(value, 1);
  events.clear();
  frames(1);  // the second cycle rewinds both stages together, then plays on
  // Rewinding goes from the last stage to the first, which leaves the value at the first stage's
  // start.
  EXPECT_EQ(events, (Events{"rollBack.rewind", "unroll.rewind", "unroll.start"}));
  // Half way from 3 to 50 is 26.5. Starting from 1 would give 25.5.
  EXPECT_FLOAT_EQ(value, 3 + (50 - 3) * 0.5f);  // from 3 again, not from 1
  frames(1);
  EXPECT_FLOAT_EQ(value, 50);
}

TEST_F(Tweens, BackAndForthSequencePlaysItsStagesInReverse) {
  float a = 0, b = 0;
  engine::Sequence s = tweener.sequence();
  // The second loop runs backwards: B returns to 0 first, then A.
  s.append(recorded("A", 1, 0.25f, &a)).append(recorded("B", 1, 0.25f, &b)).setLoops(2, LoopType::Yoyo);
  std::vector<std::pair<float, float>> seen;
  for (int i = 0; i < 8; ++i) {
    frames(1);
    seen.emplace_back(a, b);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<float, float>>{
                      {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}}));
  // On the way back each stage reports a rewind when it reaches its start, and no second
  // completion.
  EXPECT_EQ(events, (Events{"A.start", "A.complete", "B.start", "B.complete", "B.rewind", "A.rewind"}));
}

TEST_F(Tweens, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
  float scaled = 0, unscaled = 0;
  tweener.to<float>([&] { return scaled; }, [&](float x) { scaled = x; }, 1.0f, 1.0f).setEase(Ease::Linear);
  tweener.to<float>([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.0f, 1.0f).setEase(Ease::Linear).setUnscaled();
  float fixedValue = 0;
  tweener.to<float>([&] { return fixedValue; }, [&](float x) { fixedValue = x; }, 1.0f, 1.0f)
      .setEase(Ease::Linear)
      .setPhase(TweenPhase::FixedUpdate);
  world.time().setTimeScale(0);
  // Four frames are 0.5 s of real time, which only the unscaled tween sees.
  frames(4);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(fixedValue, 0);  // no physics steps at time scale 0
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  world.time().setTimeScale(0.5f);
  // Two frames at half speed are 0.125 s of game time, which is two physics steps of 1/16 s. The
  // unscaled tween gains the full 0.25 s.
  frames(2);
  EXPECT_FLOAT_EQ(scaled, 0.125f);
  EXPECT_FLOAT_EQ(fixedValue, 0.125f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(Tweens, FreezingTheTimeScaleRunsOnRealTimeInTheLatePhase) {
  // The freeze of the time control: 1 -> 0.07 in one real second, out-quint, late phase.
  int freezed = 0;
  engine::Time& time = world.time();
  // The tween changes the clock that scaled tweens run on, so on scaled time it would slow itself
  // down. Being unscaled makes it last one real second.
  Tween freeze = tweener.to<float>([&] { return time.timeScale(); }, [&](float s) { time.setTimeScale(s); }, 0.07f, 1.0f)
                     .setEase(Ease::OutQuint)
                     .setUnscaled()
                     .setPhase(TweenPhase::LateUpdate)
                     .setKeepAfterCompletion()
                     .onComplete([&] { ++freezed; });
  // Pausing right after creation keeps the tween from starting, so the time scale stays at 1 until
  // restart().
  freeze.pause();
  frames(2);
  EXPECT_FLOAT_EQ(time.timeScale(), 1);
  freeze.restart();
  frames(8);
  EXPECT_FLOAT_EQ(time.timeScale(), 0.07f);
  EXPECT_EQ(freezed, 1);
  // Restarted half way, then paused and reset at once: no completion.
  freeze.restart();
  frames(4);
  // The value runs from 1 to 0.07, so what is left above 0.07 is 0.93 * (1 - ease). Out-quint at
  // 0.5 is 0.96875, which gives about 0.099.
  EXPECT_NEAR(time.timeScale(), 0.07f + 0.93f * (1 - engine::evaluateEase(Ease::OutQuint, 0.5f)), 1e-5);
  freeze.pause();
  // The pause has to come first, or the tween would overwrite this value in the next frame.
  time.setTimeScale(1);
  frames(8);
  EXPECT_FLOAT_EQ(time.timeScale(), 1);
  EXPECT_EQ(freezed, 1);
}

// Records what the components see of three tweens in their per-frame and late hooks.
struct PhaseProbe : engine::Component {
  // The pointers refer to floats owned by the test and must be set before the first frame, since
  // note() dereferences them.
  float* updated = nullptr;
  float* late = nullptr;
  float* fixed = nullptr;
  std::vector<std::string> seen;
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void note(const char* hook) {
    // Five characters hold the values exactly: "0.125000" becomes "0.125".
    seen.push_back(std::string(hook) + " " + std::to_string(*updated).substr(0, 5) + " " +
                   std::to_string(*late).substr(0, 5) + " " + std::to_string(*fixed).substr(0, 5));
  }
};

TEST_F(Tweens, EachTweenAdvancesInItsPhase) {
  float u = 0, l = 0, f = 0;
  // Builds tweens that differ only in phase, so a difference in what the probe sees comes from the
  // phase alone.
  auto make = [&](float& v, TweenPhase phase) {
    tweener.to<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).setEase(Ease::Linear).setPhase(phase);
  };
  make(u, TweenPhase::Update);
  make(l, TweenPhase::LateUpdate);
  make(f, TweenPhase::FixedUpdate);
  auto& probe = world.createObject("Probe").addComponent<PhaseProbe>();
  probe.updated = &u;
  probe.late = &l;
  probe.fixed = &f;
  frames(2);
  // Two physics steps of 1/16 s before the per-frame hooks; the update tween moves
  // after the per-frame hooks, the late one after the late hooks.
  EXPECT_EQ(probe.seen, (Events{"update 0.000 0.000 0.125", "late 0.125 0.000 0.125", "update 0.125 0.125 0.250",
                                "late 0.250 0.125 0.250"}));
}

TEST_F(Tweens, ControlPauseKillAndKeep) {
  Tween t = recorded("t", 1, 1);
  frames(2);
  t.pause();
  // Three paused frames add nothing, so the value stays at the 0.25 reached in the first two.
  frames(3);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_FALSE(t.isPlaying());
  t.play();
  frames(2);
  EXPECT_FLOAT_EQ(value, 0.5f);
  t.kill();
  EXPECT_FALSE(t.isActive());
  frames(10);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(events, Events{"t.start"});  // no complete for a killed tween
  // Every call on a dead handle is harmless.
  t.restart().play().setEase(Ease::InBack).complete();
  EXPECT_FALSE(t.isActive());

  // Not kept: gone after completion, so a restart does nothing.
  events.clear();
  value = 0;
  Tween once = recorded("once", 1, 0.25f);
  frames(3);
  EXPECT_FALSE(once.isActive());
  once.restart();
  frames(2);
  EXPECT_EQ(events, (Events{"once.start", "once.complete"}));

  // complete() jumps to the end and fires the completion.
  events.clear();
  Tween jump = recorded("jump", 7, 5).setKeepAfterCompletion();
  // No frame has run yet, so the start callback must still be fired, ahead of the completion.
  jump.complete();
  EXPECT_FLOAT_EQ(value, 7);
  EXPECT_EQ(events, (Events{"jump.start", "jump.complete"}));
  EXPECT_TRUE(jump.isComplete());
}

TEST_F(Tweens, CallbacksMayKillTheirOwnTweenAndThrowingOnesAreLogged) {
  // Declared before it is assigned, so the callback can reach the handle by reference and kill the
  // tween from within.
  Tween self;
  self = recorded("self", 1, 1).onUpdate([&] { self.kill(); });
  float other = 0;
  tweener.to<float>([&] { return other; }, [&](float x) { other = x; }, 1.0f, 1.0f)
      .setEase(Ease::Linear)
      .onUpdate([] { throw std::runtime_error("boom"); });
  // Created after the throwing tween. Its progress to 0.25 shows that an exception in one callback
  // does not stop the others.
  float third = 0;
  tweener.to<float>([&] { return third; }, [&](float x) { third = x; }, 1.0f, 1.0f).setEase(Ease::Linear);
  engine::ScopedLogCapture log;
  frames(2);
  EXPECT_FALSE(self.isActive());
  // The first update killed the tween, so the value stays where one frame brought it.
  EXPECT_FLOAT_EQ(value, 0.125f);
  EXPECT_FLOAT_EQ(third, 0.25f);
  EXPECT_TRUE(log->contains("Exception in a tween callback: boom"));
}

TEST_F(Tweens, PlacementTweensTakeTheShortWayAndDieWithTheirObject) {
  engine::SceneObject& lever = world.createObject("Lever");
  bool completed = false;
  engine::tween::localRotateTo(lever.transform(), {0, 270, 0}, 1).setEase(Ease::Linear).onComplete([&] { completed = true; });
  frames(4);
  // 270 degrees the long way is 90 the short way: half way is 45 degrees back.
  EXPECT_NEAR(lever.transform().localEulerAngles().y, 315, 1e-3);
  frames(4);
  EXPECT_NEAR(lever.transform().localEulerAngles().y, 270, 1e-3);
  EXPECT_TRUE(completed);

  engine::SceneObject& coin = world.createObject("Coin");
  bool coinDone = false;
  Tween move = engine::tween::moveTo(coin.transform(), {0, 4, 0}, 1).onComplete([&] { coinDone = true; });
  frames(2);
  // The object goes away half way through the move. The tween must end with it and must not report
  // a completion.
  world.destroy(coin);
  frames(8);
  EXPECT_FALSE(move.isActive());
  EXPECT_FALSE(coinDone);
}

TEST_F(Tweens, ShakeMovesAboutTheStartAndEndsThere) {
  engine::SceneObject& fog = world.createObject("Fog");
  fog.transform().setPosition({1, 2, 3});
  engine::tween::shakePosition(fog.transform(), 1, {0.5f, 0.5f, 0.5f}, 40, 90, true);
  float furthest = 0;
  // Seven of the eight frames that make up the one second. The eighth, after the loop, must bring
  // the object back.
  for (int i = 0; i < 7; ++i) {
    frames(1);
    const engine::Vector3 d = fog.transform().position() - engine::Vector3{1, 2, 3};
    furthest = std::max(furthest, d.length());
    // Each axis may stray by 0.5, so the distance is at most 0.5 * sqrt(3), about 0.866, plus a
    // little for rounding.
    EXPECT_LE(d.length(), 0.5f * std::sqrt(3.0f) + 1e-4f);
  }
  // Without a lower bound, a shake that never moved the object would pass.
  EXPECT_GT(furthest, 0.01f);
  frames(1);
  EXPECT_NEAR(engine::distance(fog.transform().position(), {1, 2, 3}), 0, 1e-5);
}

// Empty on purpose: the routine only needs a component to be started on.
struct Waiter : engine::Component {};

// The handle is passed by value so that the suspended coroutine keeps its own copy. The event list
// is a reference and must outlive the routine.
engine::Routine waitFor(Tween t, std::vector<std::string>& events) {
  co_await t.waitForCompletion();
  events.push_back("resumed");
}

TEST_F(Tweens, RoutinesWaitForCompletion) {
  Tween t = recorded("t", 1, 0.25f);
  auto& waiter = world.createObject("Waiter").addComponent<Waiter>();
  waiter.startRoutine(waitFor(t, events));
  frames(1);
  EXPECT_EQ(events, Events{"t.start"});
  frames(2);
  // The waiting routine resumes after the completion callback has run.
  EXPECT_EQ(events, (Events{"t.start", "t.complete", "resumed"}));
}

TEST_F(Tweens, RelativeAndFromToTweens) {
  engine::Vector2 anchored{10, 20};
  // With setRelative() the end value is an offset: y goes from 20 to 20 + 100 = 120 and passes 70
  // half way, while x has offset 0 and stays at 10.
  tweener.to<engine::Vector2>([&] { return anchored; }, [&](engine::Vector2 v) { anchored = v; }, {0, 100}, 0.25f)
      .setRelative()
      .setEase(Ease::Linear);
  engine::Color tint{0, 0, 0, 0};
  // The start value is given, so no getter is needed and the tint's own value does not matter.
  tweener.fromTo<engine::Color>([&](engine::Color c) { tint = c; }, engine::Color{1, 1, 1, 0}, engine::Color::white(), 0.25f)
      .setEase(Ease::Linear);
  frames(1);
  EXPECT_FLOAT_EQ(anchored.y, 70);
  EXPECT_FLOAT_EQ(tint.a, 0.5f);
  EXPECT_FLOAT_EQ(tint.r, 1);
  frames(1);
  EXPECT_FLOAT_EQ(anchored.x, 10);
  EXPECT_FLOAT_EQ(anchored.y, 120);
}

TEST_F(Tweens, ATweenJoinsOneSequenceBeforeItStarts) {
  Tween started = recorded("started", 1, 1);
  // One frame starts the tween, and from then on a sequence refuses it.
  frames(1);
  engine::Sequence s = tweener.sequence();
  EXPECT_THROW(s.append(started), std::logic_error);
  Tween fresh = tweener.timer(1);
  s.append(fresh);
  // The tween already belongs to the first sequence, so a second one must refuse it even though it
  // has not started.
  EXPECT_THROW(tweener.sequence().append(fresh), std::logic_error);
  fresh.kill();  // driven by the sequence: ignored
  EXPECT_TRUE(fresh.isActive());
  s.kill();
  // A frame runs before the check that the sequence's tween is gone as well.
  frames(1);
  EXPECT_FALSE(fresh.isActive());  // gone with its sequence
}

}  // namespace
