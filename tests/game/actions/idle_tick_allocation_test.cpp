// A tick that changes nothing allocates nothing, down a nested machine and while a
// wait is being advanced.
#include <gtest/gtest.h>

#include "actor_graph_fixture.h"
#include "allocation_counter.h"
#include "scripted_action.h"

namespace game::test {
namespace {

TEST(IdleTick, NestedMachineTickAllocatesNothing) {
  engine::World world;  // the wait advances by its frame time
  std::vector<std::string> journal;
  Root root{journal, "Root"};
  Walk walk{journal, "Walk"};
  Fall fall{journal, "Fall"};
  root.AddAction(TypeKey::Of<Walk>(), &walk);
  walk.AddAction(TypeKey::Of<Fall>(), &fall);
  auto wait = std::make_shared<WaitForSeconds>(100.0f);
  fall.script = [&]() -> TransitionPtr { return wait; };
  root.Tick();  // starts both levels
  journal.clear();
  journal.reserve(4096);

  const std::size_t before = allocationCount();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(root.Tick(), nullptr);
  EXPECT_EQ(allocationCount(), before);
  EXPECT_EQ(walk.CurrentAction(), &fall);

  // The counter does see the allocations of a tick that changes something.
  Rise rise{journal, "Rise"};
  walk.AddAction(TypeKey::Of<Rise>(), &rise);
  fall.script = [] { return ChangeTo::Make<Rise>("Up"); };
  root.Tick();
  EXPECT_GT(allocationCount(), before);
  EXPECT_EQ(walk.CurrentAction(), &rise);
}

// A graph three levels deep (root, machine, step), run through its processor.
TEST_F(ActorGraphTest, IdleGraphRunAllocatesNothing) {
  engine::Graph graph = Load("nested.json");
  auto processor = Start(graph);
  processor->Run();  // starts every level
  journal().clear();
  journal().reserve(4096);
  const std::size_t before = allocationCount();
  for (int frame = 0; frame < 100; ++frame) processor->Run();
  EXPECT_EQ(allocationCount(), before);
  EXPECT_EQ(journal().size(), 100u) << "the leaf was ticked every frame";
}

}  // namespace
}  // namespace game::test
