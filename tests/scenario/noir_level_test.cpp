// The Noir level played from the menu by its shipped script on an empty data folder:
// trace the chalk outline, meet the ghost, pick up both clues, reveal the sign with the
// lamp, take the tape and put the photo into the frame; the safe opens and the level is
// won. Each run checks what the player sees (the quest line, the detective's hat, the
// chalk count, the mugshot panel, the sign, frame and safe) and what is written (the
// level_finish line, the saved player data), at several frame times and seeds. Bad
// content fails the level's start naming the graph file, node and field.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/composition/players_manager.h"
#include "game/puppet/i_player_control.h"
#include "harness/edited_content.h"
#include "harness/game_harness.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"

namespace {

using testing_support::GameHarness;
using testing_support::TempDir;

int covered(const engine::RenderTexture& chalk) {
  int n = 0;
  for (const engine::Color32& p : chalk.pixels()) n += (p.r + p.g + p.b) > 0;
  return n;
}

bool active(GameHarness& game, const char* path) {
  engine::SceneObject* o = game.find(path);
  return o && o->activeInHierarchy();
}

using level_run::Timing;

class NoirRun : public ::testing::TestWithParam<Timing> {};

TEST_P(NoirRun, TheScriptSolvesTheCaseOpensTheSafeWinsAndMovesOn) {
  TempDir traces("marionette-trace");
  level_run::Written written;
  {
    GameHarness game(level_run::ScriptRun("win-noir.json", GetParam(), traces.path() / "trace.jsonl", "Noir"));
    ASSERT_TRUE(game.runUntil([&] { return game.find("Noir/ChalkCamera") != nullptr; }, 5)) << "the level did not load";
    engine::Camera* chalkCamera = game.find("Noir/ChalkCamera")->getComponent<engine::Camera>();
    ASSERT_NE(chalkCamera, nullptr);
    std::shared_ptr<engine::RenderTexture> chalk = chalkCamera->targetTexture;
    ASSERT_TRUE(chalk);
    game.runSeconds(0.5);

    // The detective: the hat (with the chalk brush under it) on the head, the coat on,
    // the game camera's background black.
    const engine::Transform* hat = nullptr;
    ASSERT_FALSE(game::PlayersManager::Instance()->mainPlayer.empty());
    engine::SceneObject& puppet = game::PlayersManager::Instance()->mainPlayer.front()->transform().object();
    for (auto* look : puppet.getComponentsInChildren<engine::MeshRenderer>(true))
      if (look->object().name() == "ChalkBrush") hat = look->transform().parent();
    ASSERT_NE(hat, nullptr) << "the hat is not on the puppet";
    EXPECT_EQ(hat->object().name(), "DetectiveHat");
    ASSERT_NE(hat->parent(), nullptr);
    EXPECT_EQ(hat->parent()->object().name(), "HeadSocket");
    int redressed = 0;
    for (auto* skin : puppet.getComponentsInChildren<engine::SkinnedMeshRenderer>(true))
      if (skin->sharedMaterial() && skin->sharedMaterial()->path == "Materials/DetectiveBody.json") ++redressed;
    EXPECT_GT(redressed, 5) << "the body's skin renderers wear the coat";
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::main()->backgroundColor, engine::Color::black());
    EXPECT_EQ(engine::Camera::main()->cullingMask & (1 << 16), 0) << "the game camera never shows the chalk brush";

    // The chalk trail grows as the puppet walks; the ghost appears once it covers 90 %.
    const int atStart = covered(*chalk);
    EXPECT_LT(atStart, 200);
    ASSERT_TRUE(game.runUntil([&] { return active(game, "Noir/Ghost"); }, 30)) << "the outline was never traced";
    EXPECT_GE(covered(*chalk), 922);
    EXPECT_FALSE(active(game, "Noir/MugshotCanvas/LeftShot"));

    // The first clue shows the left shot; the last one both.
    ASSERT_TRUE(game.runUntil([&] { return active(game, "Noir/MugshotCanvas/LeftShot"); }, 20)) << "no first clue";
    EXPECT_TRUE(active(game, "Noir/MugshotCanvas/Background"));
    ASSERT_TRUE(game.runUntil([&] { return active(game, "Noir/MugshotCanvas/RightShot"); }, 15)) << "no second clue";
    ASSERT_TRUE(game.runUntil([&] { return active(game, "Noir/MugshotCanvas/BothShot"); }, 25)) << "no sticky tape";
    EXPECT_FALSE(active(game, "Noir/UFLamp")) << "the lamp is put away once the sign shows";

    // The photo goes into the frame: the frame turns aside, the safe opens, the win shows.
    engine::SceneObject* frame = game.find("Noir/FrameMount/PictureFrame");
    engine::SceneObject* safe = game.find("Noir/SafeMount/SafeDoor");
    ASSERT_TRUE(frame && safe);
    ASSERT_TRUE(game.runUntil([&] { return game.find("InGameGUI/WinPopUp")->activeInHierarchy(); }, 20)) << "no win";
    EXPECT_FALSE(active(game, "Noir/Photo"));
    EXPECT_TRUE(active(game, "Noir/FrameMount/PictureFrame/Picture"));
    EXPECT_NEAR(frame->transform().localEulerAngles().y, 270.0f, 1.0f);
    EXPECT_NEAR(safe->transform().localEulerAngles().y, 240.0f, 1.0f);
    const engine::Color sign = game.find("Noir/KillerSign")->getComponent<engine::MeshRenderer>()->mainColor();
    EXPECT_NEAR(sign.r + sign.g + sign.b, 3.0f, 1e-3f) << "the killer's sign shows white";

    game.runSeconds(70 - game.world().time().time());
    written = level_run::ReadWritten(game, "'Lightway'");
  }
  EXPECT_EQ(written.errors, "") << "(the next level's scene may not exist yet; nothing else may fail)";

  ASSERT_NO_FATAL_FAILURE(level_run::ExpectWon(written.analytics, "Noir"));
  EXPECT_EQ(written.player["currentLevel"], "Lightway");
  EXPECT_EQ(written.player["currency"], 50);

  // The frames of this level, not of the next.
  const auto quests = level_run::Quests(level_run::JsonLines(traces.path() / "trace.jsonl"),
                                        [](const engine::Json& frame) { return frame["active_scene"] == "Noir"; });
  EXPECT_EQ(quests, (std::vector<std::string>{"Walk all over the chalk outline", "The gate is open: pick up the first clue",
                                              "The shelf fell: pick up the second clue",
                                              "Find the killer's sign with the lamp", "Pick up the sticky tape",
                                              "Put the photo into the picture frame"}));
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, NoirRun,
                         level_run::FrameTimesAndSeeds());

// The evidence steps take any pick-up, not only a clue: the sticky tape brought onto the
// puppet while the first clue is wanted fills in the first mugshot, and the first clue
// still lies where it was (it will count for the second).
TEST(NoirEvidence, AnyPickUpCountsAsTheNextClue) {
  GameHarness::Options options;
  options.scriptFile = testing_support::shippedContent() / "Scripts" / "win-noir.json";
  options.levelId = "Noir";
  GameHarness game(options);
  ASSERT_TRUE(game.runUntil([&] { return active(game, "Noir/Ghost"); }, 30)) << "the outline was never traced";
  engine::Rigidbody* gate = game.find("Noir/Gate")->getComponent<engine::Rigidbody>();
  ASSERT_TRUE(game.runUntil([&] { return !gate->isKinematic(); }, 11)) << "the first clue step did not start";
  EXPECT_FALSE(active(game, "Noir/MugshotCanvas/LeftShot"));

  engine::SceneObject* tape = game.find("Noir/StickyTape");
  ASSERT_NE(tape, nullptr);
  tape->transform().setPosition(game::PlayersManager::Instance()->mainPlayer.front()->GetBodyCenter());
  tape->getComponent<engine::SphereCollider>()->setEnabled(true);
  ASSERT_TRUE(game.runUntil([&] { return active(game, "Noir/MugshotCanvas/LeftShot"); }, 1)) << "the tape did not count";
  game.runSeconds(0.1);
  EXPECT_FALSE(active(game, "Noir/StickyTape")) << "taken";
  EXPECT_TRUE(active(game, "Noir/Evidence1")) << "the first clue is still there for the second step";
}

// Content a designer can get wrong: each fails the level's start with one message naming
// the graph file, the node and the field, and the level does not play.
TEST(NoirContent, BrokenReferencesFailTheStartNamingFileNodeAndField) {
  struct Case {
    const char* parameter;  // the binder's graph parameter, bound to another object
    const char* object;
    const char* message;
  };
  const Case cases[] = {
      // The safe's door has no NoirFrame.
      {"PictureFrame", "SafeMount/SafeDoor",
       "Graphs/Noir.json: node 'final' (NoirActorFinal), field '_pictureFrame': the object 'SafeDoor' has no NoirFrame"},
      // A floor has no rigid body to swing open.
      {"Door", "Floor", "Graphs/Noir.json: node 'first' (NoirActorFirstEvidence), field '_door': the object 'Floor' has no Rigidbody"},
      // The sign must be a trigger.
      {"KillerSign", "Desk",
       "Graphs/Noir.json: node 'sign' (NoirActorKillerSign), field 'KillerSign': the collider of 'Desk' is not a trigger"},
  };
  for (const Case& c : cases) {
    testing_support::EditedContent content(
        "Noir", [&](nlohmann::json& scene) { level_run::BinderParameter(scene, c.parameter)["Object"]["ref"] = c.object; });

    GameHarness::Options options;
    options.contentDir = content.path();
    options.scriptFile = testing_support::shippedContent() / "Scripts" / "win-noir.json";
    options.levelId = "Noir";
    GameHarness game(options);
    game.runSeconds(3);
    const std::string errors = level_run::Errors(game);
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    ASSERT_NE(game.find("Noir/DetectiveHat"), nullptr);
    EXPECT_EQ(game.find("Noir/DetectiveHat")->transform().parent(), nullptr) << "the level does not play";
  }
}

}  // namespace
