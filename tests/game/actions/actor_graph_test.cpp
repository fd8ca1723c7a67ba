// Actor graphs loaded from graph files: runtime instances, ports, links, Exposed
// settings, start and end listeners, errors that name the file and the node.
#include <gtest/gtest.h>

#include "actor_graph_fixture.h"
#include "engine/core/content_error.h"
#include "engine/di/injection_error.h"
#include "game/actions/action_sequencer.h"
#include "game/actions/actions_state_machine.h"
#include "game/actions/actor_completed_action.h"
#include "game/actions/actor_state_machine_node.h"
#include "game/actions/graph_bindings.h"
#include "game/actions/test_action_with_node.h"
#include "game/util/argument_null_error.h"
#include "game/util/invalid_cast_error.h"
#include "game/util/not_implemented_error.h"

namespace game::test {
namespace {

using Journal = std::vector<std::string>;

// Lists the output ports in node order as name#identifier. The direction comes from the isOutput
// flag, not from the name, so ports called "In 0" can appear too.
std::vector<std::string> portNames(const engine::GraphNode& node) {
  std::vector<std::string> names;
  for (const auto& port : node.ports())
    if (port.isOutput) names.push_back(port.name + "#" + port.identifier);
  return names;
}

// Three edges leave root, so it shows four ports, the last one free; loner has no edges and still
// shows one. Loading alone settles this, since no processor is started.
TEST_F(ActorGraphTest, OutputPortsAreOneMoreThanTheConnectedEdges) {
  engine::Graph graph = Load("siblings.json");
  EXPECT_EQ(portNames(*graph.node("root")), (std::vector<std::string>{"Out 0#0", "Out 1#1", "Out 2#2", "Out 3#3"}));
  EXPECT_EQ(graph.nodeAs<ActorAction>("root")->portCount, 4);
  EXPECT_EQ(portNames(*graph.node("loner")), (std::vector<std::string>{"Out 0#0"}));
  EXPECT_EQ(graph.nodeAs<ActorAction>("loner")->style(), "TestType");
}

TEST_F(ActorGraphTest, NodeWithoutEdgesHasNoRuntimeInstance) {
  engine::Graph graph = Load("siblings.json");
  auto processor = Start(graph);
  EXPECT_EQ(graph.nodeAs<ActorAction>("loner")->ActionRuntimeInstance(), nullptr);
  ProbeA* walk = Instance<ProbeA>(graph, "walk");
  ASSERT_NE(walk, nullptr);
  // The instance is a separate object that points back to its node. Injection reaches the instance
  // only, so the node's own actor pointer stays null.
  EXPECT_EQ(walk->NodeInstance, graph.node("walk"));
  EXPECT_EQ(walk->Get_actor(), &parts);
  EXPECT_EQ(walk->Get_actorNavigation(), &parts);
  EXPECT_EQ(graph.nodeAs<ActorAction>("walk")->Get_actor(), nullptr);
  // The root's children are the instances of the nodes on its outputs, in port order.
  const auto& children = Instance<ActorAction>(graph, "root")->AvailableAction();
  // The container is keyed by class, so the names show both which children were linked and in
  // which order.
  std::vector<std::string> keys;
  for (const auto& [key, action] : children) keys.push_back(key.Name());
  EXPECT_EQ(keys, (std::vector<std::string>{"ProbeA", "ProbeB", "ProbeC"}));
}

TEST_F(ActorGraphTest, OutZeroStartsFirstAndOtherChildrenOnlyThroughChangeTo) {
  engine::Graph graph = Load("siblings.json");
  auto processor = Start(graph);
  processor->Run();
  processor->Run();  // walk changes to fall on its second tick
  processor->Run();  // fall changes back to walk on its first
  // A change ends the old action and starts the new one within the same frame, but the new one is
  // first ticked on the next. Frame 2 therefore closes with fall.OnStart and frame 3 opens with
  // fall.Tick.
  EXPECT_EQ(journal(), (Journal{"walk.OnStart", "walk.Tick", "walk.Tick", "walk.OnEnd", "fall.OnStart", "fall.Tick",
                                "fall.OnEnd", "walk.OnStart"}));
  EXPECT_TRUE(log->contains("MakeTransition: from ProbeA to ProbeC"));
  EXPECT_TRUE(log->contains("MakeTransition: from ProbeC to ProbeA"));
  // The ProbeB child sits between the other two on root's outputs, yet no one changes to it, so
  // port order alone does not start it.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "idle.OnStart"), 0);
}

TEST_F(ActorGraphTest, ExposedSettingsAreCopiedOnceAtInit) {
  engine::SceneObject& door = world.createObject("Door");
  engine::Graph graph = Load("settings.json");
  // Start() binds with an empty parameter list, so this test goes through the same steps by hand.
  // Binding must come before Init(), which copies the node's values into the instance.
  GraphBindings::Bind(graph, {GraphParameter{"Target", &door}});
  auto* stepNode = graph.nodeAs<ProbeA>("step");
  EXPECT_EQ(graph.nodeAs<ActionSequencer>("quest")->inObject.get(), &door);
  auto processor = container.resolve<ActorGraphProcessor::Factory>().create(&graph);
  processor->Init();

  ProbeA* step = Instance<ProbeA>(graph, "step");
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->label, "step");
  EXPECT_EQ(step->doneAfter, 7);
  EXPECT_EQ(step->note, "") << "a setting that is not Exposed stays at its default";
  EXPECT_EQ(Instance<ActionSequencer>(graph, "quest")->inObject.get(), &door) << "references are shared";
  // Written after Init(), so the change stays on the node and the instance keeps 7 and "step".
  stepNode->doneAfter = 1;
  stepNode->label = "changed";
  EXPECT_EQ(step->doneAfter, 7);
  EXPECT_EQ(step->label, "step");
}

TEST_F(ActorGraphTest, ParameterChangedAtRunTimeReachesTheNodesInputOnTheNextFrame) {
  // Action nodes with data edges keep being processed each frame, so an action reading
  // its NodeInstance sees the current value; its own Exposed copy stays as it was.
  engine::SceneObject& door = world.createObject("Door");
  engine::SceneObject& gate = world.createObject("Gate");
  engine::Graph graph = Load("settings.json");
  GraphBindings::Bind(graph, {GraphParameter{"Target", &door}});
  auto processor = container.resolve<ActorGraphProcessor::Factory>().create(&graph);
  processor->Init();
  // Set after Init(), so the instance has already copied the door. Run() carries the gate to the
  // node's input, and the two then differ: gate on the node, door on the instance.
  graph.setParameter("Target", &gate);
  processor->Run();
  auto* questNode = graph.nodeAs<ActionSequencer>("quest");
  EXPECT_EQ(questNode->inObject.get(), &gate);
  EXPECT_EQ(Instance<ActionSequencer>(graph, "quest")->NodeInstance, questNode);
  EXPECT_EQ(Instance<ActionSequencer>(graph, "quest")->inObject.get(), &door);
}

TEST_F(ActorGraphTest, StartAndEndListenersOnANodeHearItsRuntimeInstance) {
  engine::Graph graph = Load("siblings.json");
  int walkStarts = 0, walkEnds = 0;
  auto* walkNode = graph.nodeAs<ActorAction>("walk");
  // Subscribed on the node before Start() has created an instance; the counts below show that the
  // instance's events reach these listeners.
  walkNode->OnStartAction.subscribe(this, [&] { ++walkStarts; });
  walkNode->OnEndAction.subscribe(this, [&] { ++walkEnds; });
  auto processor = Start(graph);
  // Frames: walk starts (1) and ticks; ticks and ends (2); fall ticks, walk starts (3);
  // walk ticks (4); walk ends (5); walk starts (6).
  for (int frame = 0; frame < 5; ++frame) processor->Run();
  // Starts fall in frames 1 and 3 and ends in frames 2 and 5, two of each; frame 6 brings the
  // third start.
  EXPECT_EQ(walkStarts, 2);
  EXPECT_EQ(walkEnds, 2);
  processor->Run();
  EXPECT_EQ(walkStarts, 3);
}

TEST_F(ActorGraphTest, ChangeToATypeOutsideTheParentFailsAndTheSameChildIsTickedAgain) {
  engine::Graph graph = Load("missing_sibling.json");
  auto processor = Start(graph);
  try {
    processor->Run();
    FAIL() << "expected ArgumentNullError";
  } catch (const ArgumentNullError& error) {
    EXPECT_EQ(error.ParamName(), "try get: ProbeD Null");
  }
  // OnEnd has already run when the lookup of ProbeD fails, and no other child was started.
  EXPECT_EQ(journal(), (Journal{"walk.OnStart", "walk.Tick", "walk.OnEnd"}));
  journal().clear();
  // The failed change leaves walk current, so the next run goes straight to its tick, without a
  // second OnStart, and fails the same way.
  EXPECT_THROW(processor->Run(), ArgumentNullError);
  EXPECT_EQ(journal().front(), "walk.Tick");
  EXPECT_EQ(Instance<ActorAction>(graph, "root")->CurrentAction(), Instance<ActorAction>(graph, "walk"));
}

TEST_F(ActorGraphTest, TwoChildrenOfOneClassShareAnEntryAndTheLaterWins) {
  engine::Graph graph = Load("duplicate_class.json");
  auto processor = Start(graph);
  const auto& children = Instance<ActorAction>(graph, "root")->AvailableAction();
  // Children are keyed by class, so two ProbeB nodes take up one entry. That entry stands first
  // and holds the later node's instance, which is why "late" is the child that starts.
  ASSERT_EQ(children.Count(), 2u);
  EXPECT_EQ(children.First().first, TypeKey::Of<ProbeB>());
  EXPECT_EQ(children.First().second, Instance<ActorAction>(graph, "late"));
  processor->Run();
  EXPECT_EQ(journal(), (Journal{"late.OnStart", "late.Tick"}));
}

// Runs an actor graph from the frame loop, as the actor component does.
class GraphDriver : public engine::Component {
 public:
  void update() override { processor->Run(); }
  // Not owned, and update() does not check it for null: set it before the first frame and keep the
  // processor alive while frames run.
  ActorGraphProcessor* processor = nullptr;
};

TEST_F(ActorGraphTest, WaitReturnedEveryFrameCompletesOnTheFourthHalfSecondTick) {
  // Raises the limit above the 0.5 second step used below, so that no frame's time is cut short.
  world.time().setMaximumDeltaTime(1.0f);
  engine::Graph graph = Load("wait.json");
  auto processor = Start(graph);
  world.createObject("Actor").addComponent<GraphDriver>().processor = processor.get();
  ProbeA* pause = nullptr;
  for (int frame = 1; frame <= 4; ++frame) {
    world.runFrame(0.5f);
    pause = Instance<ProbeA>(graph, "pause");
    // The time adds up to 0.5, 1.0 and 1.5 without completing and reaches 2.0 on frame 4. The
    // instance is read only after a frame has run, because the wait belongs to the running step.
    EXPECT_EQ(pause->wait->Completed(), frame == 4) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(pause->wait->t, 2.0f);
  world.runFrame(0.5f);  // the step reads Completed and reports Done: the sequence moves on
  EXPECT_EQ(journal().back(), "after.OnStart");
}

TEST_F(ActorGraphTest, UnknownNodeClassFailsNamingTheFileAndTheNode) {
  try {
    // The error comes from loading, before any processor exists. FAIL() catches the case where
    // nothing is thrown, which would otherwise pass unnoticed.
    Load("unknown_node.json");
    FAIL() << "expected ContentError";
  } catch (const engine::ContentError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("graphs/unknown_node.json"), std::string::npos) << message;
    EXPECT_NE(message.find("node 'mystery'"), std::string::npos) << message;
    EXPECT_NE(message.find("ActorNoSuchStep"), std::string::npos) << message;
  }
}

TEST_F(ActorGraphTest, UnboundFactoryStopsInitAtThatNodeNamingIt) {
  engine::Graph graph = Load("unbound_factory.json");
  auto processor = container.resolve<ActorGraphProcessor::Factory>().create(&graph);
  try {
    // Init() creates the instances for the nodes first and links children afterwards. A missing
    // factory stops the first pass, so "first" has its instance while root has no children yet.
    processor->Init();
    FAIL() << "expected InjectionError";
  } catch (const engine::InjectionError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("graphs/unbound_factory.json: node 'orphan' (ProbeUnbound)"), std::string::npos) << message;
    EXPECT_NE(message.find("no factory for ProbeUnbound"), std::string::npos) << message;
  }
  // Nodes before it got their instances; none was linked.
  EXPECT_NE(Instance<ActorAction>(graph, "first"), nullptr);
  EXPECT_TRUE(Instance<ActorAction>(graph, "root")->AvailableAction().Empty());
}

TEST_F(ActorGraphTest, NestedMachineIsTickedOnlyByItsParent) {
  engine::Graph graph = Load("nested.json");
  auto processor = Start(graph);
  EXPECT_EQ(graph.nodeAs<ActorAction>("empty")->ActionRuntimeInstance(), nullptr);
  for (int frame = 0; frame < 3; ++frame) processor->Run();
  // One start and one tick per frame. If the processor also ticked the inner machine directly,
  // leaf.Tick would appear more than three times.
  EXPECT_EQ(journal(), (Journal{"leaf.OnStart", "leaf.Tick", "leaf.Tick", "leaf.Tick"}));
}

TEST_F(ActorGraphTest, DeprecatedRootTicksItsMachineOverItsInPorts) {
  engine::Graph graph = Load("deprecated_root.json");
  // These are output ports despite their names. Three ports fit two connected edges plus a free
  // one, which agrees with the two children counted below.
  EXPECT_EQ(portNames(*graph.node("legacy")), (std::vector<std::string>{"In 0#0", "In 1#1", "In 2#2"}));
  auto processor = Start(graph);
  auto* legacy = graph.nodeAs<ActorStateMachineNode>("legacy");
  ASSERT_NE(legacy->GetMachine(), nullptr);
  // This node keeps its machine apart from the usual runtime instance, so code that looks only at
  // ActionRuntimeInstance() finds null here.
  EXPECT_EQ(legacy->ActionRuntimeInstance(), nullptr);
  EXPECT_EQ(legacy->GetMachine()->AvailableAction().Count(), 2u);
  // Drops the messages from setup, so the counts of 2 below stand for one message per run.
  log->clear();
  processor->Run();
  processor->Run();
  EXPECT_EQ(log->count("LeftWithoutTransition: from ActorCompletedAction to ActorCompletedAction"), 2u);
  EXPECT_EQ(log->count("Done"), 2u);
  EXPECT_THROW(legacy->SortOutputs(), NotImplementedError);
}

TEST_F(ActorGraphTest, TrivialActionsRefuseTheHooksTheyDoNotProvide) {
  // Made directly, without graph or container, so these hooks are checked with nothing injected.
  ActorCompletedAction completed;
  EXPECT_EQ(completed.name(), "Completed");
  EXPECT_THROW(completed.OnSuspend(), NotImplementedError);
  EXPECT_THROW(completed.OnResume(), NotImplementedError);
  EXPECT_EQ(completed.OnStart(), nullptr);
  TestActionWithNode test;
  int starts = 0;
  // The listener would hear the base start, so a count of 0 shows that this override does not call
  // it.
  test.OnStartAction.subscribe(this, [&] { ++starts; });
  EXPECT_EQ(test.OnStart(), nullptr);
  EXPECT_EQ(starts, 0) << "its start does not run the base start";
  EXPECT_THROW(test.OnEnd(), NotImplementedError);
  EXPECT_THROW(test.OnSuspend(), NotImplementedError);
  EXPECT_THROW(test.OnResume(), NotImplementedError);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(ActorGraphTest, ANodeWhoseClassIsNotItsDeclaredClassFailsInitNamingIt) {
  // The graph says ProbeA while the node object is a ProbeB: the instance (a ProbeB)
  // cannot take a ProbeA's settings, and losing them silently would hide the fault.
  auto& registry = engine::TypeRegistry::global();
  // Built in code because the mismatch needs an object of one class paired with the type
  // information of another.
  engine::Graph graph;
  const engine::TypeInfo* rootType = registry.find("ActionsStateMachine");
  engine::GraphNode& root = graph.addNode(rootType->createAs<engine::GraphNode>(), "root", rootType);
  // The object is a ProbeB, while the type passed along with it says ProbeA.
  engine::GraphNode& child = graph.addNode(std::make_unique<ProbeB>(), "mislabelled", registry.find<ProbeA>());
  // The edge is needed: a node without edges gets no runtime instance, so the mismatch would never
  // be met.
  graph.connect(root, "Out 0", child, "input");
  try {
    // The returned processor is not kept, as the call is expected to throw before it returns.
    Start(graph);
    FAIL() << "expected InvalidCastError";
  } catch (const InvalidCastError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("node 'mislabelled'"), std::string::npos) << message;
    EXPECT_NE(message.find("the runtime instance is a ProbeB, not a ProbeA"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace game::test
