// The temple played from the menu by its shipped script on an empty data folder: the
// lever, the torch, the gem on its platform, the shield on its stand, the beam to the
// final gem, the egg and the hidden figure, the win and Next. Each run is checked for what the player meets on the way
// (the fog cleared around the puppet, the torch lost for good once the gem is carried
// into a trigger, the reflected beam, the signs) and what is written (the level_finish
// line, the saved player data), at several frame times and seeds.
#include <gtest/gtest.h>


#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "engine/render/mesh.h"
#include "game/composition/flow_control.h"
#include "game/composition/players_manager.h"
#include "game/data/i_game_data_control.h"
#include "game/data/level_asset.h"
#include "game/levels/temple/fow_script.h"
#include "game/objects/carriable.h"
#include "game/puppet/i_player_control.h"
#include "harness/edited_content.h"
#include "harness/game_harness.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"

namespace {

using testing_support::GameHarness;
using testing_support::TempDir;

// The fog's alpha at the plane vertex nearest to world (x, z).
float fogAt(const game::Fow_Script& fog, float x, float z) {
  const engine::Transform& plane = fog.fogPlane->transform();
  float best = 1e9f, alpha = -1;
  for (size_t i = 0; i < fog.fogPlaneVertices.size(); ++i) {
    const engine::Vector3 p = plane.transformPoint(fog.fogPlaneVertices[i]);
    const float d = (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z);
    if (d < best) best = d, alpha = fog.fogPlaneMesh->colors().at(i).a;
  }
  return alpha;
}

using level_run::Timing;

class TempleRun : public ::testing::TestWithParam<Timing> {};

TEST_P(TempleRun, TheScriptLightsTheFinalGemWinsAndMovesOn) {
  TempDir traces("marionette-trace");
  level_run::Written written;
  {
    GameHarness game(level_run::ScriptRun("win-temple.json", GetParam(), traces.path() / "trace.jsonl", "Temple"));
    ASSERT_TRUE(game.runUntil([&] { return game.find("Temple/FogPlane") != nullptr && game::PlayersManager::Instance() &&
                                           !game::PlayersManager::Instance()->mainPlayer.empty(); },
                              5))
        << "the temple did not load";
    game.runSeconds(0.5);
    auto* fog = game.find("CombatScene/CameraRig/Main Camera")->getComponent<game::Fow_Script>();
    ASSERT_NE(fog, nullptr);
    ASSERT_TRUE(fog->enabled()) << "the game mode switched the fog on";
    ASSERT_EQ(fog->fogPlane.get(), game.find("Temple/FogPlane"));
    game::IPlayerControl* puppet = game::PlayersManager::Instance()->mainPlayer.front();
    const engine::Vector3 at = puppet->GetBodyCenter();
    EXPECT_LT(fogAt(*fog, at.x, at.z), 0.1f) << "clear around the puppet at the entrance";
    EXPECT_EQ(fogAt(*fog, 20, 2), 1.0f) << "the far end of the temple lies in the fog";

    // The torch is taken, then the gem: from then on any trigger the puppet enters with
    // the gem in its right hand costs it the torch for good.
    engine::Ref<engine::SceneObject> torch(game.find("Temple/Torch"));
    engine::Ref<engine::SceneObject> gem(game.find("Temple/Gem"));
    auto* torchCarriable = torch->getComponent<game::Carriable>();
    ASSERT_TRUE(game.runUntil([&] { return torchCarriable->IsCarried(); }, 20)) << "the torch was never taken";
    EXPECT_LT(fogAt(*fog, torch->transform().position().x, 0), 0.1f) << "the torch's light clears the fog";
    ASSERT_TRUE(game.runUntil([&] { return gem->transform().parent() && gem->transform().parent()->object().name() == "Socket"; }, 30))
        << "the gem never reached its platform";
    EXPECT_FALSE(torchCarriable->IsCarried());
    EXPECT_FALSE(torchCarriable->GetCanBeCarried()) << "the dropped torch cannot be taken again";
    EXPECT_TRUE(game.find("Temple/GemPlatform/LaserBeam")->activeSelf());

    // The beam reaches the final gem only from the mirror on its stand: not while the
    // shield hangs, falls or is carried.
    engine::Ref<engine::SceneObject> shield(game.find("Temple/Shield"));
    engine::Ref<engine::SceneObject> finalLaser(game.find("Temple/FinalLaser"));
    const auto socketed = [&] { return shield->transform().parent() && shield->transform().parent()->object().name() == "Socket"; };
    bool litEarly = false;
    ASSERT_TRUE(game.runUntil([&] {
      if (socketed()) return true;
      litEarly = litEarly || finalLaser->activeSelf();
      return false;
    }, 25)) << "the shield never reached its stand";
    EXPECT_FALSE(litEarly) << "the final gem was lit before the shield stood in the beam";
    EXPECT_FALSE(torchCarriable->IsCarried());
    game.runSeconds(0.2);
    EXPECT_TRUE(game.find("Temple/ReflectedBeam")->activeSelf()) << "the beam goes on from the mirror";
    EXPECT_TRUE(game.find("Temple/FinalLaser")->activeSelf()) << "and reaches the final gem";
    EXPECT_TRUE(game.find("Temple/Signs")->activeSelf());
    EXPECT_FALSE(game.find("Temple/FogPlane")->activeSelf()) << "the fog lifts";

    // The egg, then the hidden figure rises once the puppet walks back past the ruby.
    engine::Ref<engine::SceneObject> pharaoh(game.find("Temple/Pharaoh"));
    auto* egg = game.find("Temple/Egg")->getComponent<game::Carriable>();
    EXPECT_FALSE(pharaoh->activeSelf());
    ASSERT_TRUE(game.runUntil([&] { return egg->IsCarried(); }, 10)) << "the egg was never taken";
    game.runFrames(2);
    EXPECT_TRUE(pharaoh->activeSelf()) << "the figure shows once its step starts";
    ASSERT_TRUE(game.runUntil([&] { return pharaoh->transform().position().y > -0.01f; }, 15)) << "the figure never rose";

    game.runSeconds(54.5 - game.world().time().time());
    written = level_run::ReadWritten(game);
  }
  EXPECT_EQ(written.errors, "");

  ASSERT_NO_FATAL_FAILURE(level_run::ExpectWon(written.analytics, "Temple"));
  EXPECT_EQ((*level_run::LastFinish(written.analytics))["data"]["level_name"], "02_Temple");
  EXPECT_EQ(written.player["currentLevel"], "Robbery");
  EXPECT_EQ(written.player["currency"], 50);

  EXPECT_EQ(level_run::Quests(level_run::JsonLines(traces.path() / "trace.jsonl"), 49), (std::vector<std::string>{
                        "Walk right and pull the lever", "The torch shakes loose: pick it up", "Take the green gem",
                        "Set the gem on the platform by the wall", "The shield falls from the end wall: take it",
                        "Put the shield on its stand in the beam", "The mirror sends the light to the red gem",
                        "A golden egg lies in the gallery: take it", "Walk back past the ruby: someone wakes"}));
}

// A step whose scene reference is missing or of the wrong kind fails the level's start
// with one message naming the graph file, the node and the field; nothing runs.
TEST(TempleContent, AWrongOrMissingStepReferenceFailsTheStartNamingNodeAndField) {
  struct Case {
    const char* what;
    const char* parameter;  // the binder parameter and the object it now names ("" to drop it)
    const char* object;
    const char* error;
  };
  const Case cases[] = {
      {"wrong kind", "Torch", "Gem",
       "Graphs/Temple.json: node 'torch' (ActorTempleFirstTorchlight), field 'TempleTorchlight': the object 'Gem' has "
       "no TempleTorchlight"},
      {"missing", "FinalGem", "", "Graphs/Temple.json: node 'beam' (ActorTempleBeamLight), field 'TempleFinalGem': no scene object is set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::EditedContent content("Temple", [&](nlohmann::json& scene) {
      level_run::BinderParameter(scene, c.parameter)["Object"] =
          std::string(c.object).empty() ? nlohmann::json(nullptr) : nlohmann::json{{"ref", c.object}};
    });
    GameHarness::Options options = level_run::LevelEntry("Temple");
    options.contentDir = content.path();
    GameHarness game(options);
    game.runSeconds(4);
    EXPECT_TRUE(game.log().contains(std::string("CompositionRoot: the level cannot start: ") + c.error));
    EXPECT_FALSE(game.log().contains("StagesCount")) << "no step runs";
  }
}

// A graph node whose class the level's group does not bind fails the start the same way,
// once: the spawner is not left to start again each frame (spawning a second puppet, whose
// behaviour graph would replace the one the first puppet's actor runs on). As a window
// does, the player then leaves for the menu and plays another level.
TEST(TempleContent, ANodeTheGroupDoesNotBindFailsTheStartOnceAndTheGameGoesOn) {
  TempDir content("marionette-content");
  std::filesystem::copy(testing_support::shippedContent(), content.path(), std::filesystem::copy_options::recursive);
  engine::Json graph = engine::Json::parse(content.read("Graphs/Temple.json"));
  for (engine::Json& node : graph["nodes"])
    if (node["id"] == "finish") node["type"] = "ActorFall";  // a tutorial step
  content.write("Graphs/Temple.json", graph.dump(1));
  GameHarness::Options options = level_run::LevelEntry("Temple");
  options.contentDir = content.path();
  GameHarness game(options);
  game.runSeconds(4);
  EXPECT_EQ(game.log().count("CompositionRoot: the level cannot start: Graphs/Temple.json: node 'finish' (ActorFall): "
                             "no factory for ActorFall"),
            1u);
  EXPECT_FALSE(game.log().contains("Exception in PlayerSpawn"));
  ASSERT_NE(game::PlayersManager::Instance(), nullptr);
  EXPECT_EQ(game::PlayersManager::Instance()->mainPlayer.size(), 1u);

  auto& data = engine::ProjectContext::of(game.world())->resolve<game::IGameDataControl>();
  auto& flow = engine::ProjectContext::of(game.world())->resolve<game::FlowControl>();
  flow.RunGameOverProcess();
  ASSERT_TRUE(game.runUntil([&] { return game.loadedScenes() == std::vector<std::string>{"MainMenu"} && !flow.gameRunProcess; }, 10));
  data.SetCurrentLevelAsset(data.GetLevelAssetsData().front());
  flow.RunGameStartProcess();
  ASSERT_TRUE(game.runUntil([&] { return game.log().contains("StagesCount"); }, 10)) << "the first level runs its quest line";
  game.runSeconds(1);
  EXPECT_EQ(game.world().activeScene()->name(), "Level1");
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, TempleRun,
                         level_run::FrameTimesAndSeeds());

}  // namespace
