// A stand-alone actor in a real level: a copy of the Sandbox with an object that holds
// an ObjectContext and an ActorGraphMonoInstaller. The installer's actor runs its own
// copy of the graph (the asset stays as authored) with its container's processor: the
// graph waits, then sets the camera's framing distance.
#include <gtest/gtest.h>

#include <fstream>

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

TEST(StandAloneActor, RunsItsOwnCopyOfItsGraphInARealLevel) {
  TempDir content{"marionette-content"};
  fs::copy(testing_support::shippedContent(), content.path(), fs::copy_options::recursive);
  std::ofstream(content.path() / "Graphs" / "Tests" / "Showcase.json") << kGraph;
  const fs::path levelFile = content.path() / "Scenes" / "Sandbox.json";
  engine::Json scene = engine::Json::parse(std::ifstream(levelFile));
  scene["objects"].push_back(engine::Json::parse(R"({"name": "Showcase", "components": [
      {"type": "ObjectContext"},
      {"type": "ActorGraphMonoInstaller", "_baseGraph": "Graphs/Tests/Showcase.json"}]})"));
  std::ofstream(levelFile) << scene.dump(2);

  GameHarness::Options options;
  options.contentDir = content.path();
  options.levelId = "Sandbox";
  options.scriptFile = testing_support::shippedContent() / "Scripts" / "menu-to-level.json";
  GameHarness game(options);
  ASSERT_TRUE(game.runUntil([] { return game::PlayersManager::Instance() && !game::PlayersManager::Instance()->mainPlayer.empty(); }, 10));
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
  fs::copy(testing_support::shippedContent(), content.path(), fs::copy_options::recursive);
  const fs::path levelFile = content.path() / "Scenes" / "Sandbox.json";
  engine::Json scene = engine::Json::parse(std::ifstream(levelFile));
  scene["objects"].push_back(engine::Json::parse(R"({"name": "Showcase", "components": [
      {"type": "ObjectContext"}, {"type": "ActorGraphMonoInstaller"}]})"));
  std::ofstream(levelFile) << scene.dump(2);

  GameHarness::Options options;
  options.contentDir = content.path();
  options.levelId = "Sandbox";
  options.scriptFile = testing_support::shippedContent() / "Scripts" / "menu-to-level.json";
  GameHarness game(options);
  game.runSeconds(8);
  EXPECT_TRUE(game.log().contains("ActorGraphMonoInstaller on Showcase: no _baseGraph; the actor has nothing to run"))
;
}

}  // namespace
