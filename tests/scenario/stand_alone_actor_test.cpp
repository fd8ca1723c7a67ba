// A stand-alone actor in a real level: a copy of the Sandbox with an object that holds
// an ObjectContext and an ActorGraphMonoInstaller. The installer's actor runs its own
// copy of the graph (the asset stays as authored) with its container's processor: the
// graph waits, then sets the camera's framing distance.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "engine/core/json.h"
#include "engine/render/follow_camera.h"
#include "game/actions/actor.h"
#include "game/actions/actor_graph_processor.h"
#include "game/camera/camera_controller.h"
#include "game/composition/actor_graph_mono_installer.h"
#include "game/composition/players_manager.h"
#include "harness/game_harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameHarness;
using testing_support::TempDir;

constexpr const char* kGraph = R"({
  "class": "ShowcaseGraph",
  "parameters": [],
  "nodes": [
    {"id": "root", "type": "ActionsStateMachine"},
    {"id": "steps", "type": "ActionSequencer"},
    {"id": "wait", "type": "ActorWaitForSeconds", "fields": {"seconds": 2}},
    {"id": "camera", "type": "ActorCameraSettings",
     "fields": {"cameraRotation": [0, 0, 0], "cameraDistance": 4.5, "trackedObjectOffset": [0, 1, 0]}}
  ],
  "edges": [
    {"from": "root", "output": "Out 0", "to": "steps", "input": "input"},
    {"from": "steps", "output": "Out 0", "to": "wait", "input": "input"},
    {"from": "steps", "output": "Out 1", "to": "camera", "input": "input"}
  ]
})";

// A stand-alone actor's graph whose one step is a follower's node of the light-way race:
// the showcase group registers it, but the Sandbox has no race to give it.
std::string RaceGraph(const std::string& nodeClass) {
  return R"({"class": "ShowcaseGraph", "parameters": [],
    "nodes": [{"id": "root", "type": "ActionsStateMachine"}, {"id": "follower", "type": ")" +
         nodeClass + R"("}],
    "edges": [{"from": "root", "output": "Out 0", "to": "follower", "input": "input"}]})";
}

// The shipped content with the Sandbox holding the object "Showcase" with the given
// components and, when given, the graph "Graphs/Tests/Showcase.json".
void WriteShowcase(const TempDir& content, const char* components, const std::string& graph) {
  fs::copy(testing_support::shippedContent(), content.path(), fs::copy_options::recursive);
  if (!graph.empty()) std::ofstream(content.path() / "Graphs" / "Tests" / "Showcase.json") << graph;
  const fs::path levelFile = content.path() / "Scenes" / "Sandbox.json";
  engine::Json scene = engine::Json::parse(std::ifstream(levelFile));
  scene["objects"].push_back({{"name", "Showcase"}, {"components", engine::Json::parse(components)}});
  std::ofstream(levelFile) << scene.dump(2);
}

GameHarness::Options SandboxFrom(const TempDir& content) {
  GameHarness::Options options;
  options.contentDir = content.path();
  options.levelId = "Sandbox";
  options.scriptFile = testing_support::shippedContent() / "Scripts" / "menu-to-level.json";
  return options;
}

constexpr const char* kShowcaseInstaller = R"([{"type": "ObjectContext"},
    {"type": "ActorGraphMonoInstaller", "_baseGraph": "Graphs/Tests/Showcase.json"}])";

bool MainPlayerIn() { return game::PlayersManager::Instance() && !game::PlayersManager::Instance()->mainPlayer.empty(); }

TEST(StandAloneActor, RunsItsOwnCopyOfItsGraphInARealLevel) {
  TempDir content{"marionette-content"};
  WriteShowcase(content, kShowcaseInstaller, kGraph);
  GameHarness game(SandboxFrom(content));
  ASSERT_TRUE(game.runUntil(MainPlayerIn, 10));
  engine::SceneObject* showcase = game.find("Sandbox/Showcase");
  ASSERT_NE(showcase, nullptr);
  auto* installer = showcase->getComponent<game::ActorGraphMonoInstaller>();
  auto* actor = showcase->getComponent<game::Actor>();
  ASSERT_NE(installer, nullptr);
  ASSERT_NE(actor, nullptr) << "the actor is a new component on the installer's object";
  ASSERT_NE(installer->graph(), nullptr);
  EXPECT_EQ(actor->graph, installer->graph());
  EXPECT_NE(actor->graph, &installer->_baseGraph->graph) << "the asset stays as authored";
  EXPECT_EQ(actor->GetPlayerControl(), nullptr) << "no character";

  game::CameraController* camera = game.world().findFirst<game::CameraController>();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->virtualCamTranspose.get(), nullptr);
  game.runSeconds(1);
  EXPECT_NE(camera->virtualCamTranspose->cameraDistance, 4.5f) << "still waiting";
  game.runSeconds(2);
  EXPECT_FLOAT_EQ(camera->virtualCamTranspose->cameraDistance, 4.5f) << "the graph went on past its wait";
}

TEST(StandAloneActor, AnInstallerWithoutAGraphFailsNamingItsObject) {
  TempDir content{"marionette-content"};
  WriteShowcase(content, R"([{"type": "ObjectContext"}, {"type": "ActorGraphMonoInstaller"}])", "");
  GameHarness game(SandboxFrom(content));
  game.runSeconds(8);
  EXPECT_TRUE(game.log().contains("ActorGraphMonoInstaller on Showcase: no _baseGraph; the actor has nothing to run"))
;
}

// The Sandbox loads and plays with the showcase group's race nodes registered; a node
// made there fails as it is made, naming itself and the scene service it lacks.
TEST(StandAloneActor, ARaceNodeMadeWithoutTheRaceFailsNamingItselfAndTheMissingService) {
  const std::pair<std::string, std::string> cases[] = {
      {"LightwayMoveByKnownPathAction", "LightwaySceneControl (field _lightwaySceneControl"},
      {"LightwayKnowsWhereToGoBehaviour", "DissolverController (field _dissolverController"},
      {"LightwayDontKnowWhereToGoBehaviour", "DissolverController (field _dissolverController"},
  };
  for (const auto& [node, missing] : cases) {
    TempDir content{"marionette-content"};
    WriteShowcase(content, kShowcaseInstaller, RaceGraph(node));
    GameHarness game(SandboxFrom(content));
    ASSERT_TRUE(game.runUntil(MainPlayerIn, 10)) << node << ": the level plays on";
    const std::string message = "Graphs/Tests/Showcase.json: node 'follower' (" + node + "): no binding for " + missing +
                                " of " + node;
    EXPECT_TRUE(game.log().contains(message)) << message;
  }
}

}  // namespace
