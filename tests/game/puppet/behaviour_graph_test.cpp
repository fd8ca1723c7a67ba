// The main character's shipped behaviour graph (content/Graphs/MainCharacter.json)
// run by the actor's graph processor with the real factories, input hub and ground
// sensing: the pointer steers it, a drop makes it fall with the shipped falling state,
// and the landing brings it back to moving.
#include <gtest/gtest.h>

#include "behaviour_rig.h"
#include "engine/input/input.h"
#include "game/actions/graph_bindings.h"
#include "game/puppet/character_movement_state.h"

namespace game::test {
namespace {

class MainCharacterGraphTest : public BehaviourRig {
 protected:
  MainCharacterGraphTest() {
    graph = world.assets().load<engine::GraphAsset>("Graphs/MainCharacter.json")->instantiate();
    GraphBindings::Bind(graph, {});
    processor = container.resolve<ActorGraphProcessor::Factory>().create(&graph);
    processor->Init();
    root = Instance<ActionsStateMachine>("body");
  }
  template <typename T>
  T* Instance(const std::string& id) {
    auto* node = graph.nodeAs<ActorAction>(id);
    return node ? dynamic_cast<T*>(node->ActionRuntimeInstance()) : nullptr;
  }
  // One frame with the processor's run in place of the bare root tick.
  void Run(int count = 1) {
    for (int n = 0; n < count; ++n) {
      world.runFrame(kFrame);
      processor->Run();
    }
  }
  std::string State() const { return hub->states.empty() ? "" : hub->states.back()->fullBodyAnimationState; }

  engine::Graph graph;
  std::unique_ptr<ActorGraphProcessor> processor;
};

TEST_F(MainCharacterGraphTest, PointerSteersFallsAndLandsWithTheShippedStates) {
  ASSERT_NE(root, nullptr);
  Run();
  EXPECT_EQ(Current(), "PlayerPuppetMovingBehaviour");
  EXPECT_EQ(State(), "Idle");

  engine::Input& pointer = engine::inputOf(world);
  pointer.queuePointerDown({640, 360});
  Run();
  pointer.queuePointerMove({960, 360});
  Run(2);
  EXPECT_FLOAT_EQ(hub->moveVector.x, 0.25f);  // a quarter of the screen to the right
  EXPECT_EQ(State(), "Walk");
  pointer.queuePointerUp({960, 360});
  Run(2);
  EXPECT_EQ(hub->moveVector, engine::Vector2::zero());
  EXPECT_EQ(State(), "Idle");

  Lift(4);
  Run(6);
  EXPECT_EQ(Current(), "PlayerPuppetFallingBehaviour");
  EXPECT_EQ(State(), "Fall");
  EXPECT_EQ(hub->knockOuts.back(), 100);
  Lift(kStand);
  Run(4);
  EXPECT_EQ(Current(), "PlayerPuppetMovingBehaviour");
  EXPECT_TRUE(hub->KnockedOut());
}

}  // namespace
}  // namespace game::test
