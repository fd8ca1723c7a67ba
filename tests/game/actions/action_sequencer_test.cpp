// The sequencer and the root machine on graphs loaded from graph files.
#include "game/actions/action_sequencer.h"

#include <gtest/gtest.h>

#include "actor_graph_fixture.h"
#include "game/util/format_error.h"

namespace game::test {
namespace {

using Journal = std::vector<std::string>;
using Stages = std::vector<std::pair<std::string, std::string>>;

class SequencerTest : public ActorGraphTest {
 protected:
  void Watch(engine::Graph& graph) {
    Instance<ActionSequencer>(graph, "quest")->MoveToNextStage.subscribe(this, [this](TypeKey from, TypeKey to) {
      stages.emplace_back(from.Name(), to.Name());
      journal().push_back("MoveToNextStage");
    });
  }
  Stages stages;
};

TEST_F(SequencerTest, EachDoneEndsTheStepAndStartsTheNextInTheSameTick) {
  engine::Graph graph = Load("sequence.json");
  auto processor = Start(graph);
  Watch(graph);
  processor->Run();
  processor->Run();  // a: Done on its second tick
  EXPECT_EQ(journal(), (Journal{"a.OnStart", "a.Tick", "a.Tick", "a.OnEnd", "b.OnStart", "MoveToNextStage"}));
  EXPECT_EQ(stages, (Stages{{"ProbeA", "ProbeB"}}));
  processor->Run();  // b: Done at once
  processor->Run();  // c: Done at once, and it is the last step
  EXPECT_EQ(stages, (Stages{{"ProbeA", "ProbeB"}, {"ProbeB", "ProbeC"}}));
  journal().clear();
  log->clear();
  processor->Run();
  processor->Run();
  EXPECT_EQ(journal(), (Journal{"c.Tick", "c.Tick"})) << "the last step stays current and nothing changes";
  EXPECT_EQ(stages.size(), 2u);
  EXPECT_EQ(log->count("LeftWithoutTransition: from ProbeC to ProbeC"), 0u) << "a finished sequence is quiet";
  EXPECT_EQ(Instance<ActionSequencer>(graph, "quest")->GetActionStack(),
            (std::vector<TypeKey>{TypeKey::Of<ProbeA>(), TypeKey::Of<ProbeB>(), TypeKey::Of<ProbeC>()}));
}

TEST_F(SequencerTest, StageableSequencerAnnouncesItsFirstStepBeforeItStarts) {
  engine::Graph graph = Load("sequence_stageable.json");
  auto processor = Start(graph);
  Watch(graph);
  processor->Run();
  EXPECT_EQ(stages, (Stages{{"", "ProbeA"}}));
  EXPECT_EQ(journal(), (Journal{"MoveToNextStage", "a.OnStart", "a.Tick"}));
}

TEST_F(SequencerTest, RestartedSequencerBeginsAgainWithItsFirstStep) {
  engine::Graph graph = Load("sequence.json");
  auto processor = Start(graph);
  for (int frame = 0; frame < 3; ++frame) processor->Run();  // now on c
  auto* root = Instance<ActorAction>(graph, "root");
  auto* quest = Instance<ActionSequencer>(graph, "quest");
  ASSERT_EQ(quest->CurrentAction(), Instance<ActorAction>(graph, "c"));
  root->OnEnd();  // the root ends the sequencer (and its current step) ...
  journal().clear();
  Watch(graph);
  processor->Run();  // ... and its next tick starts it again
  EXPECT_EQ(journal(), (Journal{"a.OnStart", "a.Tick"}));
  processor->Run();
  EXPECT_EQ(stages, (Stages{{"ProbeA", "ProbeB"}}));
}

TEST_F(SequencerTest, TransitionOtherThanDoneIsAFormatError) {
  engine::Graph graph = Load("sequence_suspend.json");
  auto processor = Start(graph);
  try {
    processor->Run();
    FAIL() << "expected FormatError";
  } catch (const FormatError& error) {
    EXPECT_STREQ(error.what(),
                 "this node takes only Done<T> transition, and cannot take SuspendFor transition of ProbeB node");
  }
}

TEST_F(SequencerTest, AStartedMachineWithoutChildrenTicksIdleEveryFrame) {
  // Unlike a node without edges (no instance at all), this machine is its parent's
  // first child: it is started once, then ticked each frame with nothing to run.
  engine::Graph graph = Load("childless_machine.json");
  auto processor = Start(graph);
  auto* empty = graph.nodeAs<ActorAction>("empty");
  ASSERT_NE(empty->ActionRuntimeInstance(), nullptr);
  int starts = 0, ends = 0;
  empty->OnStartAction.subscribe(this, [&] { ++starts; });
  empty->OnEndAction.subscribe(this, [&] { ++ends; });
  for (int frame = 0; frame < 3; ++frame) processor->Run();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Instance<ActorAction>(graph, "root")->CurrentAction(), empty->ActionRuntimeInstance());
  EXPECT_EQ(empty->ActionRuntimeInstance()->CurrentAction(), nullptr);
  EXPECT_FALSE(log->contains("MakeTransition"));
}

}  // namespace
}  // namespace game::test
