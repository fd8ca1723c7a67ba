// Spawners: the player spawner creates, places and registers the main character.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/graph/graph_asset.h"
#include "game/actions/action_sequencer.h"
#include "game/actions/actions_state_machine.h"
#include "game/actions/actor.h"
#include "game/actions/actor_factory.h"
#include "game/actions/bind_action_factory.h"
#include "game/input/drag_control.h"
#include "game/composition/bot_spawn_actor.h"
#include "game/composition/game_types.h"
#include "game/composition/runtime_references_binder.h"
#include "game/composition/player_spawn_actor.h"
#include "game/puppet/player_control.h"
#include "game/puppet/puppet_test_support.h"

namespace {

// Checks the path from a spawner component in the scene to a registered character, for the main
// character and for a bot driven by graphs. The spawner tests build their point inactive, set up
// and inject the component, and only then activate the object and step the world, so that spawning
// finds its fields and services in place. The bot tests extend this fixture with a container that
// can make actors and with small graphs read from JSON. Results are read from the registry and
// from the spawner's public fields.
class SpawnTest : public ::testing::Test, public puppet_test::CharacterFixture {};

TEST_F(SpawnTest, PlayerSpawnerPlacesTheMainCharacterAndSwitchesItsBumpObjectOn) {
  engine::SceneObject& parent = world.createObject("Spawns");
  // The parent's turn makes the point's local and world poses differ; without it the checks below
  // could not tell which of the two was used.
  parent.transform().setEulerAngles({0, 90, 0});
  engine::SceneObject& point = world.createObject("PlayerSpawn", &parent);
  point.setActive(false);
  point.transform().setLocalPosition({2, 0, 5});
  point.transform().setLocalEulerAngles({0, 30, 0});
  auto& spawner = point.addComponent<game::PlayerSpawnActor>();
  spawner._characterContainer = bob;
  scene->inject(spawner);
  std::vector<game::IPlayerControl*> registered;
  players->MainPlayerRegisteredEvent.subscribe(this, [&](game::IPlayerControl* p) { registered.push_back(p); });
  point.setActive(true);
  steps(1);

  ASSERT_EQ(registered.size(), 1u);
  // The event carries the interface, so a cast is needed to reach the component, its object and
  // its transform.
  auto* hub = dynamic_cast<game::PlayerControl*>(registered[0]);
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->object().name(), "PlayerControl (Bob)");
  EXPECT_EQ(players->selectedPlayer, hub);
  const engine::Vector3 at = hub->transform().position();
  // The position is compared in world space, unlike the rotation below. The height is left out of
  // the comparison.
  const engine::Vector3 expected = point.transform().position();
  EXPECT_NEAR(at.x, expected.x, 1e-4f);
  EXPECT_NEAR(at.z, expected.z, 1e-4f);
  // The spawner's local rotation (30 degrees), not its world rotation (120 degrees).
  EXPECT_NEAR(hub->transform().eulerAngles().y, 30, 1e-3f);
  EXPECT_TRUE(hub->object().findDeep("Bump")->activeSelf());
}

TEST_F(SpawnTest, SpawnerWithoutACharacterDescriptionReportsAndSpawnsNothing) {
  engine::SceneObject& point = world.createObject("EmptySpawn");
  point.setActive(false);
  auto& spawner = point.addComponent<game::PlayerSpawnActor>();
  scene->inject(spawner);
  // Capturing starts before activation, so a message written while the spawner starts is caught.
  engine::ScopedLogCapture log;
  point.setActive(true);
  steps(1);
  EXPECT_TRUE(players->mainPlayer.empty());
  EXPECT_TRUE(log->contains("PlayerSpawnActor on EmptySpawn: no character container"));
}

}  // namespace

namespace {

// The bot's two graphs: a behaviour graph of class "BotGraph" whose parameter reaches a
// sequencer's object input, and a control graph of another class.
constexpr const char* kBotGraph = R"({
  "class": "BotGraph",
  "parameters": [{"name": "Target", "type": "SceneObject"}],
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

// Adds what actors need to the character fixture: graph support in the world, and a scene
// container with bindings for the two action types that kBotGraph uses.
class BotSpawnTest : public SpawnTest {
 protected:
  BotSpawnTest() {
    game::registerGameTypes();
    engine::installGraphs(world);
    game::ActorFactory::Bind(*scene, [](engine::Container& c) {
      c.bind<game::DragControl>().fromNewComponentOnNewObject();
      game::BindActionFactory<game::ActionsStateMachine>(c);
      game::BindActionFactory<game::ActionSequencer>(c);
    });
    // The container is built once the actor bindings are in, and the factory is resolved from it
    // afterwards.
    scene->build();
    actors = &scene->resolve<game::Actor::Factory>();
  }
  // Parses the same document on each call and swaps only its class, so the results share the
  // Target parameter and the quest node but are separate assets. A "ControlGraph" therefore also
  // has a Target that could be bound by mistake, which the binder test relies on.
  std::shared_ptr<engine::GraphAsset> Graph(const char* graphClass) {
    engine::Json document = engine::Json::parse(kBotGraph);
    document["class"] = graphClass;
    auto asset = std::make_shared<engine::GraphAsset>();
    asset->graph = engine::readGraph(document, std::string("Graphs/") + graphClass + ".json", &world);
    return asset;
  }
  // Gives null both when the graph yields no value for the parameter and when the reference is
  // empty.
  static engine::SceneObject* Target(const engine::Graph& graph) {
    auto value = graph.parameterValue<engine::Ref<engine::SceneObject>>("Target");
    return value ? value->get() : nullptr;
  }
  // Goes from the node to the action made from it and reads the input of that runtime instance,
  // not of the node. Null can mean no such node, no instance yet or an empty input, so comparing
  // with a known object covers the whole chain.
  static engine::SceneObject* QuestInput(const engine::Graph& graph) {
    auto* node = graph.nodeAs<game::ActionSequencer>("quest");
    auto* instance = node ? dynamic_cast<game::ActionSequencer*>(node->ActionRuntimeInstance()) : nullptr;
    return instance ? instance->inObject.get() : nullptr;
  }
  game::Actor::Factory* actors = nullptr;
};

TEST_F(BotSpawnTest, ASpawnedActorPushesItsGraphsParametersBeforeItsActionsAreMade) {
  engine::SceneObject& target = world.createObject("Target");
  game::PlayerControl& hub = spawn(game::PlayerType::NPC);
  // The asset is a temporary that is released at the end of this statement, so the copy has to
  // stand on its own.
  engine::Graph copy = Graph("BotGraph")->instantiate();
  copy.setParameter("Target", &target);  // set, not yet pushed to the sequencer's input
  game::Actor* actor = actors->create(&hub, &copy);
  ASSERT_NE(actor, nullptr);
  // The sequencer's own copy of its input, taken when it was made, holds the object.
  EXPECT_EQ(QuestInput(copy), &target);
}

TEST_F(BotSpawnTest, TheBotGetsTwoGraphCopiesAndOnlyBindersOfTheFirstCopysClassBindIt) {
  engine::SceneObject& mine = world.createObject("Mine");
  engine::SceneObject& theirs = world.createObject("Theirs");
  engine::SceneObject& point = world.createObject("BotSpawn");
  point.setActive(false);
  auto& spawner = point.addComponent<game::BotSpawnActor>();
  spawner._characterContainer = bob;
  spawner._NPCAIGraph = Graph("BotGraph");
  spawner._NPCAIGraphControl = Graph("ControlGraph");
  auto& matching = point.addComponent<game::RuntimeReferencesBinder>();
  // A separate asset from the spawner's, equal only in class: the match has to go by class and not
  // by asset identity.
  matching.Graph = Graph("BotGraph");
  matching._parameters = {game::GraphParameter{"Target", &mine}};
  auto& otherClass = point.addComponent<game::RuntimeReferencesBinder>();
  otherClass.Graph = Graph("ControlGraph");
  // This class equals that of the second copy, so Target there would become theirs if binders were
  // applied to it. The null check below rules that out.
  otherClass._parameters = {game::GraphParameter{"Target", &theirs}};
  scene->inject(spawner);
  point.setActive(true);
  steps(1);

  ASSERT_EQ(players->enemies.size(), 1u);
  ASSERT_NE(spawner.graphCopy, nullptr);
  ASSERT_NE(spawner.graphControlCopy, nullptr);
  EXPECT_NE(spawner.graphCopy.get(), &spawner._NPCAIGraph->graph);
  EXPECT_NE(spawner.graphControlCopy.get(), &spawner._NPCAIGraphControl->graph);
  EXPECT_EQ(Target(*spawner.graphCopy), &mine);
  // Having the value in the graph is not enough. The sequencer's runtime input must hold it too,
  // which means that binding comes before the actions are made.
  EXPECT_EQ(QuestInput(*spawner.graphCopy), &mine);
  EXPECT_EQ(Target(*spawner.graphControlCopy), nullptr) << "binders bind the first copy only";
  EXPECT_EQ(Target(spawner._NPCAIGraph->graph), nullptr) << "the asset stays as authored";
  // One actor on each copy, both for the bot.
  ASSERT_TRUE(spawner.actor);
  ASSERT_TRUE(spawner.controlActor);
  EXPECT_NE(spawner.actor.get(), spawner.controlActor.get());
  EXPECT_EQ(spawner.actor->graph, spawner.graphCopy.get());
  EXPECT_EQ(spawner.controlActor->graph, spawner.graphControlCopy.get());
  EXPECT_EQ(spawner.actor->GetPlayerControl(), players->enemies.front());
}

}  // namespace
