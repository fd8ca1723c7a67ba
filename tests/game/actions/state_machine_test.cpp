// The action machine: start of the first child, sibling changes, Done, waits, errors.
#include "game/actions/state_machine.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "scripted_action.h"

namespace game::test {
namespace {

using Journal = std::vector<std::string>;

// Gives each test a root without children and three actions it may add, all writing to one
// journal. The journal is declared ahead of the actions because they keep a reference to it, and
// members are destroyed in reverse order.
class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override { log->clear(); }
  // Log lines written by the machine and the transitions, in order.
  std::vector<std::string> lines() { return log->lines(); }

  Journal journal;
  Root root{journal, "Root"};
  Walk walk{journal, "Walk"};
  Fall fall{journal, "Fall"};
  Rise rise{journal, "Rise"};
  engine::ScopedLogCapture log;
};

TEST_F(StateMachineTest, EmptyMachineReturnsNothingButStillInvokesOnTick) {
  int ticks = 0;
  root.OnTick.subscribe(this, [&] { ++ticks; });
  // Root has no script, so its Tick falls through to the machine's own tick, which finds no child
  // to start.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(root.Tick(), nullptr);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(root.CurrentAction(), nullptr);
  EXPECT_EQ(journal, (Journal{"Root.Tick", "Root.Tick", "Root.Tick"}));
}

TEST_F(StateMachineTest, FirstTickStartsFirstChildOnceAndTicksItInTheSameCall) {
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  root.AddAction(TypeKey::Of<Fall>(), &fall);
  int starts = 0;
  root.PropogateOnStart.subscribe(this, [&] { ++starts; });
  root.Tick();
  EXPECT_EQ(root.CurrentAction(), &walk);
  EXPECT_EQ(starts, 1);
  root.Tick();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(journal, (Journal{"Root.Tick", "Walk.OnStart", "Walk.Tick", "Root.Tick", "Walk.Tick"}));
}

TEST_F(StateMachineTest, AddingTheSameClassTwiceKeepsTheLaterActionAtTheEarlierPosition) {
  Walk walk2{journal, "Walk2"};
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  root.AddAction(TypeKey::Of<Fall>(), &fall);
  root.AddAction(TypeKey::Of<Walk>(), &walk2);
  ASSERT_EQ(root.AvailableAction().Count(), 2u);
  // The Walk key keeps its place ahead of Fall; only the action stored under it is replaced.
  EXPECT_EQ(root.AvailableAction().First().second, &walk2);
  root.Tick();
  EXPECT_EQ(root.CurrentAction(), &walk2);
}

TEST_F(StateMachineTest, ChangeToSwitchesToTheSiblingInOrderAndPassesNothingUp) {
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  root.AddAction(TypeKey::Of<Fall>(), &fall);
  // Starts Walk beforehand, so that after the two clears the journal and the log hold nothing but
  // traces of the change.
  root.Tick();
  journal.clear();
  log->clear();

  walk.script = [] { return ChangeTo::Make<Fall>("StartsFalling"); };
  root.OnBehaviourChanged.subscribe(this, [&](ScriptedAction* now) { journal.push_back("Changed:" + std::string(now == &fall ? "Fall" : "?")); });
  root.PropogateOnStart.subscribe(this, [&] { journal.push_back("PropogateOnStart"); });
  EXPECT_EQ(root.Tick(), nullptr);
  EXPECT_EQ(root.CurrentAction(), &fall);
  // Fall is started in this call but not ticked: no Fall.Tick follows Fall.OnStart. Subscribers
  // hear of the change only after both hooks have run.
  EXPECT_EQ(journal, (Journal{"Root.Tick", "Walk.Tick", "Walk.OnEnd", "Fall.OnStart", "Changed:Fall", "PropogateOnStart"}));
  // A transition logs its reason when it is constructed, which happens inside Walk's script, so
  // the reason precedes the machine's own line.
  EXPECT_EQ(lines(), (std::vector<std::string>{"StartsFalling", "MakeTransition: from Walk to Fall"}));
}

TEST_F(StateMachineTest, DoneEveryFrameLogsRaisesAndIsPassedUpWhileTheChildStaysCurrent) {
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  // One Done serves all three frames, so comparing pointers below shows that the very object the
  // child returned is passed up.
  auto done = Done::Make<Walk>("Finished");
  walk.script = [&] { return done; };
  int ends = 0;
  root.PropagateOnEnd.subscribe(this, [&] { ++ends; });
  log->clear();
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_EQ(root.Tick(), done);
    EXPECT_EQ(root.CurrentAction(), &walk);
    EXPECT_EQ(ends, frame);
  }
  EXPECT_EQ(log->count("LeftWithoutTransition: from Walk to Walk"), 3u);
  // Done does not end the child. Its OnEnd is not called, which is why it is ticked and reports
  // again on the next frame.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Walk.OnEnd"), 0);
}

TEST_F(StateMachineTest, SuspendForRecordsTheLeftActionChangesAndIsPassedUp) {
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  root.AddAction(TypeKey::Of<Rise>(), &rise);
  root.Tick();
  int suspends = 0;
  root.PropogateOnSuspendFor.subscribe(this, [&] { ++suspends; });
  auto suspend = SuspendFor::Make<Rise>("Talk");
  walk.script = [&] { return suspend; };
  // A ChangeTo is used up by the machine and gives nullptr here, while a SuspendFor makes the
  // change and is still handed to the caller.
  EXPECT_EQ(root.Tick(), suspend);
  EXPECT_EQ(root.CurrentAction(), &rise);
  EXPECT_EQ(root.SuspendedActionStack(), (std::vector<ScriptedAction*>{&walk}));
  EXPECT_EQ(suspends, 1);
}

TEST_F(StateMachineTest, TransitionsAreClassifiedByExactClass) {
  // A class derived from ChangeTo, and a plain Transition, change nothing.
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  root.AddAction(TypeKey::Of<Fall>(), &fall);
  root.Tick();
  // Both scripts name Fall, which is registered and could be switched to, so the class of the
  // transition object is the one thing that prevents the change.
  for (auto make : std::vector<std::function<TransitionPtr()>>{
           [] { return std::make_shared<LooseChangeTo>(TypeKey::Of<Fall>(), "loose"); },
           [] { return std::make_shared<Transition>(TypeKey::Of<Fall>(), "plain"); }}) {
    walk.script = make;
    EXPECT_EQ(root.Tick(), nullptr);
    EXPECT_EQ(root.CurrentAction(), &walk);
  }
  EXPECT_FALSE(log->contains("MakeTransition: from Walk to Fall"));
}

TEST_F(StateMachineTest, ChangeToUnknownTypeFailsAfterTheChildsOnEndAndKeepsTheChildCurrent) {
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  root.Tick();
  journal.clear();
  walk.script = [] { return ChangeTo::Make<Fall>("StartsFalling"); };
  try {
    root.Tick();
    FAIL() << "expected ArgumentNullError";
  } catch (const ArgumentNullError& error) {
    // The target is looked up after Walk's OnEnd, so that hook has already run when the error is
    // thrown.
    EXPECT_EQ(error.ParamName(), "try get: Fall Null");
  }
  EXPECT_EQ(journal, (Journal{"Root.Tick", "Walk.Tick", "Walk.OnEnd"}));
  EXPECT_EQ(root.CurrentAction(), &walk);
  // Without a script Walk runs its own empty machine and returns nothing. The journal then shows
  // that it carries on without a second OnStart.
  walk.script = nullptr;
  journal.clear();
  EXPECT_EQ(root.Tick(), nullptr);
  EXPECT_EQ(journal, (Journal{"Root.Tick", "Walk.Tick"}));
}

TEST_F(StateMachineTest, NestedMachineStartsAndTicksItsOwnFirstChild) {
  // Root -> Walk -> Rise: each level starts its first child on its own first tick.
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  walk.AddAction(TypeKey::Of<Rise>(), &rise);
  root.Tick();
  root.Tick();
  EXPECT_EQ(walk.CurrentAction(), &rise);
  EXPECT_EQ(journal, (Journal{"Root.Tick", "Walk.OnStart", "Walk.Tick", "Rise.OnStart", "Rise.Tick", "Root.Tick",
                              "Walk.Tick", "Rise.Tick"}));
}

TEST_F(StateMachineTest, RedirectFromOnEndStartsTheNamedActionWithoutEndingTwice) {
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  root.AddAction(TypeKey::Of<Fall>(), &fall);
  root.AddAction(TypeKey::Of<Rise>(), &rise);
  root.Tick();
  journal.clear();
  walk.onEnd = [] { return ChangeTo::Make<Rise>("Redirect"); };
  // Called directly, so no Root.Tick is journalled. Walk's OnEnd answers the change to Fall with a
  // change to Rise: Fall is never started, and the returned transition names the class that was
  // started instead.
  const TransitionPtr redirect = root.MakeTransition(TypeKey::Of<Fall>());
  ASSERT_NE(redirect, nullptr);
  EXPECT_EQ(redirect->type, TypeKey::Of<Rise>());
  EXPECT_EQ(root.CurrentAction(), &rise);
  EXPECT_EQ(journal, (Journal{"Walk.OnEnd", "Rise.OnStart"}));
}

TEST_F(StateMachineTest, RedirectLoopBetweenStartHooksIsStoppedWithAnError) {
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  root.AddAction(TypeKey::Of<Fall>(), &fall);
  root.Tick();
  // Set after the first tick, so that Walk's ordinary start is not redirected. From here each
  // start hook names the other action, and the change would go round for ever without a limit.
  walk.onStart = [] { return ChangeTo::Make<Fall>("back"); };
  fall.onStart = [] { return ChangeTo::Make<Walk>("forth"); };
  EXPECT_THROW(root.MakeTransition(TypeKey::Of<Fall>()), std::logic_error);
}

TEST_F(StateMachineTest, DisposeInvokesOnDispose) {
  int disposed = 0;
  // This first call has no subscriber yet and must simply pass. The second still raises the event,
  // which accounts for the count of 1.
  root.Dispose();
  root.OnDispose.subscribe(this, [&] { ++disposed; });
  root.Dispose();
  EXPECT_EQ(disposed, 1);
}

// Ticks a machine from the frame loop, so that waits advance by the real frame time.
class MachineDriver : public engine::Component {
 public:
  void update() override { machine->Tick(); }
  // Not owned, and used by update without a check, so it must be set before the first frame runs.
  ScriptedAction* machine = nullptr;
};

TEST_F(StateMachineTest, WaitForSecondsCompletesOnTheTickThatReachesItsDuration) {
  // 2 s at a constant 0.5 s frame: t = 2.0 after the fourth tick, and 2 <= 2.0.
  engine::World world;
  // Keeps the 0.5 s frames below the limit on frame time, so that each one counts in full.
  world.time().setMaximumDeltaTime(1.0f);
  auto wait = std::make_shared<WaitForSeconds>(2.0f);
  EXPECT_TRUE(log->contains("WaitForSeconds"));
  walk.script = [&] { return wait; };
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  world.createObject("Driver").addComponent<MachineDriver>().machine = &root;
  // The first frame both starts Walk and counts its time, so three frames give 1.5 s, still short
  // of 2.
  for (int frame = 1; frame <= 3; ++frame) {
    world.runFrame(0.5f);
    EXPECT_FALSE(wait->Completed()) << "frame " << frame;
  }
  world.runFrame(0.5f);
  EXPECT_TRUE(wait->Completed());
  EXPECT_FLOAT_EQ(wait->t, 2.0f);
  EXPECT_EQ(root.CurrentAction(), &walk);
}

TEST(WaitForSecondsWithoutAWorld, IsAnErrorRatherThanAWaitThatNeverEnds) {
  // Holds only if every world made by an earlier test in this process is gone again.
  ASSERT_EQ(engine::World::current(), nullptr);
  // Zero seconds would need no elapsed time at all, yet the wait is still not completed after the
  // failed WaitTick.
  WaitForSeconds wait(0.0f);
  EXPECT_THROW(wait.WaitTick(), std::logic_error);
  EXPECT_FALSE(wait.Completed());
}

TEST(Transition, WritesItsReasonToTheLogEvenWhenEmpty) {
  engine::ScopedLogCapture log;
  Done done(TypeKey::Of<Walk>(), "");
  ChangeTo change(TypeKey::Of<Fall>(), "StartsFalling");
  EXPECT_EQ(log->lines(), (std::vector<std::string>{"", "StartsFalling"}));
  EXPECT_EQ(done.type.Name(), "Walk");
  // Built after the log check because constructing a WaitForSeconds writes a line as well. It
  // names no class to go to, hence the empty type.
  EXPECT_TRUE(WaitForSeconds(1.0f).type.IsEmpty());
}

}  // namespace
}  // namespace game::test
