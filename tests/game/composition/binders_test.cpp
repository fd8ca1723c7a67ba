// The scene components that connect a level's objects to graphs: the level binder's
// working copy linked to its scene, the tutorial's choice between two binders, a graph
// held in a scene, and the bindings that push parameters into a graph at creation.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/graph/graph_asset.h"
#include "game/actions/action_sequencer.h"
#include "game/actions/graph_behaviour.h"
#include "game/actions/graph_bindings.h"
#include "game/composition/game_types.h"
#include "game/composition/level_binder.h"
#include "game/composition/tutorial_level_binder.h"
#include "game/data/player_prefs_data.h"
#include "game/services/services_fixture.h"

namespace {

// A parameter "Target" authored as a reference to the scene object "Door", pushed by a
// parameter node into a sequencer's object input.
constexpr const char* kGraph = R"({
  "parameters": [{"name": "Target", "type": "SceneObject", "value": {"ref": "Door"}}],
  "nodes": [
    {"id": "target", "type": "ParameterNode", "fields": {"parameter": "Target"}},
    {"id": "root", "type": "ActionsStateMachine"},
    {"id": "quest", "type": "ActionSequencer"}
  ],
  "edges": [
    {"from": "target", "output": "Out", "to": "quest", "input": "inObject"},
    {"from": "root", "output": "Out 0", "to": "quest", "input": "input"}
  ]
})";

// Reads one small graph from JSON and follows its "Target" parameter through the scene components
// that use it. Components are added to an inactive object, given their fields, and then activated,
// because activation is what makes them copy, link or fill the graph. The Target helper shows
// which object a graph's parameter refers to at that point, which tells a linked graph from an
// unlinked one. Each test gets a fresh asset and world, so linking an asset in one test cannot
// affect another.
class BindersTest : public ::testing::Test {
 protected:
  BindersTest() {
    game::registerGameTypes();
    engine::installGraphs(world);
    // The name has to match the "ref" in the JSON, since that is how the graph's parameter finds
    // this object.
    door = &world.createObject("Door");
    asset->graph = engine::readGraph(engine::Json::parse(kGraph), "Graphs/Test.json", &world);
  }
  engine::SceneObject* Target(const engine::Graph& graph) const {
    auto value = graph.parameterValue<engine::Ref<engine::SceneObject>>("Target");
    // Null covers two cases: the graph has no such parameter, or it has one whose reference is not
    // linked to an object.
    return value ? value->get() : nullptr;
  }

  engine::World world;
  engine::SceneObject* door = nullptr;
  std::shared_ptr<engine::GraphAsset> asset = std::make_shared<engine::GraphAsset>();
};

TEST_F(BindersTest, ALevelBinderCopiesItsGraphOnceWhenEnabledAndLinksTheCopyToItsScene) {
  engine::SceneObject& holder = world.createObject("LevelBinder");
  holder.setActive(false);
  auto& binder = holder.addComponent<game::LevelBinder>();
  binder.levelGraphObject = asset;
  // Adding the component and setting its asset on an inactive object makes no copy yet; the copy
  // comes with activation.
  EXPECT_EQ(binder.referenceBinderGraph, nullptr);
  holder.setActive(true);
  ASSERT_NE(binder.referenceBinderGraph, nullptr);
  // The address is kept so that the last check can tell the same copy from a new one with equal
  // content.
  const engine::Graph* copy = binder.referenceBinderGraph.get();
  EXPECT_NE(copy, &asset->graph);
  EXPECT_EQ(Target(*copy), door);
  EXPECT_EQ(Target(asset->graph), nullptr) << "the asset itself is never linked";
  holder.setActive(false);
  holder.setActive(true);
  EXPECT_EQ(binder.referenceBinderGraph.get(), copy) << "enabled again: the same working copy";
}

TEST_F(BindersTest, TheTutorialBinderActivatesTheFirstBinderUntilTheTutorialIsPassed) {
  // Both outcomes run in one world, so objects with the same names exist twice; the test holds
  // them by reference and never looks them up by name.
  for (const bool passed : {false, true}) {
    SCOPED_TRACE(passed ? "passed" : "not passed");
    services_test::InMemoryGameData data;
    data.player->tutorialPassed = passed;
    engine::SceneObject& first = world.createObject("First");
    engine::SceneObject& second = world.createObject("Second");
    // Both binders' objects start inactive, so whichever is active at the end was switched on by
    // the tutorial binder.
    first.setActive(false);
    second.setActive(false);
    engine::SceneObject& chooser = world.createObject("Tutorial");
    chooser.setActive(false);
    auto& tutorial = chooser.addComponent<game::TutorialLevelBinder>();
    tutorial._gameDataControl = &data;
    // Position carries the meaning: the first entry is for a tutorial not yet passed, the second
    // for one that has been.
    tutorial._binder = {&first.addComponent<game::LevelBinder>(), &second.addComponent<game::LevelBinder>()};
    chooser.setActive(true);  // its creation
    EXPECT_EQ(first.activeSelf(), !passed);
    EXPECT_EQ(second.activeSelf(), passed);
  }
}

TEST_F(BindersTest, AGraphHeldInASceneIsLinkedWhenEnabledAndAnEmptyOneIsMadeWhenNoneIsSet) {
  engine::SceneObject& holder = world.createObject("Holder");
  holder.setActive(false);
  auto& withGraph = holder.addComponent<game::GraphBehaviour>();
  withGraph.graph = asset;
  // A second component of the same type on the same object lets one activation cover both the set
  // and the unset graph.
  auto& without = holder.addComponent<game::GraphBehaviour>();
  holder.setActive(true);
  // Unlike the level binder, this component links the asset itself and not a copy.
  EXPECT_EQ(Target(asset->graph), door);
  ASSERT_NE(without.graph, nullptr);
  EXPECT_TRUE(without.graph->graph.nodes().empty());
}

TEST_F(BindersTest, GraphBindingsPushTheirParametersIntoTheGraphAtCreation) {
  engine::SceneObject& other = world.createObject("Other");
  engine::SceneObject& holder = world.createObject("Bindings");
  holder.setActive(false);
  auto& bindings = holder.addComponent<game::GraphBindings>();
  bindings._graph = asset;
  // The JSON already points "Target" at the door, so ending with the other object proves that the
  // pushed value replaces the authored one.
  bindings._parameters = {game::GraphParameter{"Target", &other}};
  holder.setActive(true);
  EXPECT_EQ(Target(asset->graph), &other);
  // The parameter node ran: the sequencer's input holds the object.
  EXPECT_EQ(asset->graph.nodeAs<game::ActionSequencer>("quest")->inObject.get(), &other);
}

}  // namespace
