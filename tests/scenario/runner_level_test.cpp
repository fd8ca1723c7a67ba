// The runner level on the shipped content: the win script from the menu at several frame
// times and seeds, swipes and the lane keys on the real level (one lane each, never past
// the outer lanes, the length and time limits), the respawn two seconds after a knock-out, and bad
// content that fails the level's start naming the file, the node and the field.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/transform.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "engine/graph/graph.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/composition/flow_control.h"
#include "game/composition/level_binder.h"
#include "game/composition/players_manager.h"
#include "game/data/i_game_data_control.h"
#include "game/levels/runner/actor_serfer_game_mode.h"
#include "game/puppet/i_player_control.h"
#include "harness/edited_content.h"
#include "harness/game_harness.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"

namespace {

using testing_support::GameHarness;

using level_run::BadContentCase;
using level_run::Errors;
using level_run::JsonLines;
using level_run::LinesContaining;
using level_run::Timing;

// Boots the game with --level Runner on an empty data folder; the script presses Play.
class RunnerLevel {
 public:
  explicit RunnerLevel(GameHarness::Options options = {}) {
    if (options.scriptFile.empty())
      options.scriptFile = testing_support::shippedContent() / "Scripts" / "menu-to-level.json";
    options.levelId = "Runner";
    game = std::make_unique<GameHarness>(options);
  }
  bool Enter() { return level_run::Enter(*game, [&] { return Mode() != nullptr; }); }
  game::IPlayerControl& puppet() { return *game::PlayersManager::Instance()->mainPlayer.front(); }
  game::ActorSerferGameMode* Mode() {
    return dynamic_cast<game::ActorSerferGameMode*>(level_run::StepRuntime(*game, "mode"));
  }
  // A press at `from`, held for `seconds`, let go at `to` (screen pixels).
  void Swipe(engine::Vector2 from, engine::Vector2 to, double seconds = 0.1) {
    engine::Input& input = engine::inputOf(game->world());
    input.queuePointerDown(from);
    game->runSeconds(seconds);
    input.queuePointerUp(to);
    game->runFrames(2);
  }
  void SwipeRight() { Swipe({640, 360}, {840, 360}); }
  void SwipeLeft() { Swipe({640, 360}, {440, 360}); }

  std::unique_ptr<GameHarness> game;
};


class RunnerRun : public ::testing::TestWithParam<Timing> {};

TEST_P(RunnerRun, TheScriptCollectsTheCoinsAndLettersRunsThroughTheTrainWinsAndMovesOn) {
  testing_support::TempDir traces("marionette-trace");
  level_run::Written written;
  size_t letters = 0, lanes = 0;
  {
    RunnerLevel level(level_run::ScriptRun("win-runner.json", GetParam(), traces.path() / "trace.jsonl"));
    ASSERT_TRUE(level.Enter());
    level.game->runSeconds(58.5 - level.game->world().time().unscaledTime());
    written = level_run::ReadWritten(*level.game);
    letters = LinesContaining(*level.game, "Letter + ");
    lanes = LinesContaining(*level.game, "LINE: ");
  }
  EXPECT_EQ(written.errors, "");
  EXPECT_EQ(letters, 5u);
  EXPECT_EQ(lanes, 2u) << "one swipe to the left lane, one back";

  level_run::ExpectWon(written.analytics, "Runner");
  EXPECT_NE(written.player["currentLevel"], "Runner");
  EXPECT_EQ(written.player["level_number"], 2);

  // From the trace: the quest line in order, the left lane while the letters are picked,
  // and no knock-out on the way.
  const std::vector<engine::Json> trace = JsonLines(traces.path() / "trace.jsonl");
  float leftmost = 0;
  bool knockedOut = false;
  for (const engine::Json& frame : trace) {
    const engine::Json& p = frame["player"];
    if (!p.is_object() || frame["active_scene"] != "Runner") continue;
    leftmost = std::min(leftmost, p["body_center"][0].get<float>());
    knockedOut = knockedOut || p["knocked_out"].get<bool>();
  }
  EXPECT_EQ(level_run::Quests(trace, 52), (std::vector<std::string>{"Run through ten coins", "Swipe left and pick up the five letters",
                                              "Run through the dark train to the finish"}));
  EXPECT_LT(leftmost, -2.3f) << "the puppet ran in the left lane";
  EXPECT_FALSE(knockedOut);
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, RunnerRun,
                         level_run::FrameTimesAndSeeds());

TEST(RunnerLevelTest, ASwipeMovesExactlyOneLaneAndNeverPastTheOuterLanes) {
  RunnerLevel level;
  ASSERT_TRUE(level.Enter());
  game::ActorSerferGameMode& mode = *level.Mode();
  EXPECT_EQ(mode.lines, (std::array<float, 3>{-2.8f, 0.0f, 2.8f}));
  int rights = 0, lefts = 0;
  mode.OnSwipeRight.subscribe(&rights, [&] { ++rights; });
  mode.OnSwipeLeft.subscribe(&lefts, [&] { ++lefts; });
  EXPECT_EQ(mode.currentLine, 1);

  level.SwipeRight();
  EXPECT_EQ(mode.currentLine, 2);
  EXPECT_EQ(LinesContaining(*level.game, "LINE: 2"), 1u);
  level.game->runSeconds(1.5);
  EXPECT_NEAR(level.puppet().GetBodyCenter().x, 2.8f, 0.5f) << "the push took the body to the right lane";
  // Right again in the right lane: the event, nothing else.
  level.SwipeRight();
  EXPECT_EQ(rights, 2);
  EXPECT_EQ(mode.currentLine, 2);
  EXPECT_EQ(LinesContaining(*level.game, "LINE: "), 1u);

  level.SwipeLeft();
  EXPECT_EQ(mode.currentLine, 1);
  level.SwipeLeft();
  EXPECT_EQ(mode.currentLine, 0);
  level.SwipeLeft();
  EXPECT_EQ(mode.currentLine, 0);
  EXPECT_EQ(lefts, 3);
  EXPECT_EQ(LinesContaining(*level.game, "LINE: "), 3u);
  // Two pushes overlap (the second swipe came within the first's second), so the body
  // overshoots a little; the steering brings it back.
  level.game->runSeconds(4);
  EXPECT_NEAR(level.puppet().GetBodyCenter().x, -2.8f, 0.5f);

  // A finger's swipe is seen as a touch and, being the primary pointer, as a mouse
  // press too: still one lane.
  engine::Input& input = engine::inputOf(level.game->world());
  input.queueTouch(0, engine::TouchPhase::Began, {640, 360});
  level.game->runSeconds(0.1);
  input.queueTouch(0, engine::TouchPhase::Ended, {840, 360});
  level.game->runFrames(2);
  EXPECT_EQ(mode.currentLine, 1);
  EXPECT_EQ(LinesContaining(*level.game, "LINE: "), 4u);
  EXPECT_EQ(Errors(*level.game), "");
}

// The keys from a script: each press of A/Left or D/Right is one swipe (held keys do
// not repeat), never past the outer lanes.
TEST(RunnerLevelTest, AKeyPressMovesExactlyOneLaneAndNeverPastTheOuterLanes) {
  testing_support::TempDir scripts("marionette-scripts");
  GameHarness::Options options;
  options.scriptFile = scripts.write("keys.json", R"([
    {"at": 0.5, "press": "MainMenu/Canvas/PlayButton"},
    {"at": 4.0, "key_down": "D"}, {"at": 4.8, "key_up": "D"},
    {"at": 6.0, "key_down": "Right"}, {"at": 6.1, "key_up": "Right"},
    {"at": 7.0, "key_down": "Left"}, {"at": 7.1, "key_up": "Left"},
    {"at": 8.0, "key_down": "A"}, {"at": 8.1, "key_up": "A"},
    {"at": 9.0, "key_down": "A"}, {"at": 9.1, "key_up": "A"},
    {"at": 10.0, "key_down": "Left"}, {"at": 10.0, "key_down": "A"},
    {"at": 10.1, "key_up": "Left"}, {"at": 10.1, "key_up": "A"}
  ])");
  RunnerLevel level(options);
  ASSERT_TRUE(level.Enter());
  ASSERT_LT(level.game->world().time().unscaledTime(), 3.9);
  game::ActorSerferGameMode& mode = *level.Mode();
  int rights = 0, lefts = 0;
  mode.OnSwipeRight.subscribe(&rights, [&] { ++rights; });
  mode.OnSwipeLeft.subscribe(&lefts, [&] { ++lefts; });
  struct Checkpoint {
    double at;
    int line, rights, lefts;
    size_t laneChanges;
  };
  const Checkpoint checkpoints[] = {
      {3.9, 1, 0, 0, 0},   // before any key
      {5.9, 2, 1, 0, 1},   // D held 0.8 s: one lane right
      {6.9, 2, 2, 0, 1},   // Right in the right lane: the swipe, no lane
      {7.9, 1, 2, 1, 2},   // Left
      {8.9, 0, 2, 2, 3},   // A
      {9.9, 0, 2, 3, 3},   // A in the left lane: nothing past it
      {11.0, 0, 2, 4, 3},  // Left and A together: one swipe
  };
  for (const Checkpoint& c : checkpoints) {
    level.game->runSeconds(c.at - level.game->world().time().unscaledTime());
    SCOPED_TRACE(c.at);
    EXPECT_EQ(mode.currentLine, c.line);
    EXPECT_EQ(rights, c.rights);
    EXPECT_EQ(lefts, c.lefts);
    EXPECT_EQ(LinesContaining(*level.game, "LINE: "), c.laneChanges);
  }
  level.game->runSeconds(2);
  EXPECT_NEAR(level.puppet().GetBodyCenter().x, -2.8f, 0.5f) << "the pushes took the body to the left lane";
  EXPECT_EQ(Errors(*level.game), "");
}

TEST(RunnerLevelTest, OnlyAFastLongEnoughPressIsASwipeAndADiagonalOneAlsoSwipesUpOrDown) {
  RunnerLevel level;
  ASSERT_TRUE(level.Enter());
  game::ActorSerferGameMode& mode = *level.Mode();
  int ups = 0, downs = 0;
  mode.OnSwipeUp.subscribe(&ups, [&] { ++ups; });
  mode.OnSwipeDown.subscribe(&downs, [&] { ++downs; });
  struct Case {
    engine::Vector2 to;
    double seconds;
    int line, ups, downs;
  };
  // From lane 1, each press starts at (640, 360); the lane is put back to 1 after each.
  const Case cases[] = {
      {{690, 360}, 0.1, 1, 0, 0},    // exactly 50 pixels is too short
      {{691, 360}, 0.1, 2, 0, 0},    // 51 is a swipe
      {{840, 360}, 0.3, 2, 0, 0},    // held exactly 0.3 s still counts
      {{840, 360}, 0.35, 1, 0, 0},   // longer is ignored
      {{840, 460}, 0.1, 2, 1, 0},    // diagonal: a lane and a swipe up
      {{440, 260}, 0.1, 0, 1, 1},    // diagonal: a lane and a swipe down
      {{640, 460}, 0.1, 1, 2, 1},    // straight up: no lane
  };
  for (const Case& c : cases) {
    mode.currentLine = 1;
    level.Swipe({640, 360}, c.to, c.seconds);
    EXPECT_EQ(mode.currentLine, c.line) << "to (" << c.to.x << ", " << c.to.y << ") in " << c.seconds << " s";
    EXPECT_EQ(ups, c.ups);
    EXPECT_EQ(downs, c.downs);
    level.game->runSeconds(1.1);  // the push, if any, is over
  }
}

TEST(RunnerLevelTest, ThePuppetRunsStraightNearItsLaneAndIsPulledTowardsItFurtherOff) {
  RunnerLevel level;
  ASSERT_TRUE(level.Enter());
  game::ActorSerferGameMode& mode = *level.Mode();
  level.game->runSeconds(1);
  mode.currentLineX = level.puppet().GetBodyCenter().x + 0.09f;
  level.game->runFrames(1);
  EXPECT_EQ(mode.direction, (engine::Vector2{0, 1}));
  EXPECT_EQ(level.puppet().GetMoveVector(), (engine::Vector3{0, 0, 1})) << "the puppet is handed the direction";
  mode.currentLineX = level.puppet().GetBodyCenter().x + 1.0f;
  level.game->runFrames(1);
  EXPECT_NEAR(mode.direction.x, 1.0f, 0.05f);
  EXPECT_EQ(mode.direction.y, 1.0f);
}

TEST(RunnerLevelTest, AKnockOutPutsThePuppetBackAtTheSpawnInTheMiddleLaneTwoSecondsLater) {
  RunnerLevel level;
  ASSERT_TRUE(level.Enter());
  game::ActorSerferGameMode& mode = *level.Mode();
  level.SwipeLeft();
  level.game->runSeconds(3);
  ASSERT_EQ(mode.currentLine, 0);
  const engine::Vector3 spawn = mode._spawnObject->transform().position();
  ASSERT_GT(engine::distance(level.puppet().GetBodyCenter(), spawn), 2.0f) << "the puppet ran on";

  level.puppet().KnockOut(100);
  const double knockedOutAt = level.game->world().time().time();
  ASSERT_TRUE(level.game->runUntil([&] { return mode.Respawns() > 0; }, 3));
  EXPECT_NEAR(level.game->world().time().time() - knockedOutAt, 2.0, 0.05);
  EXPECT_LT(engine::distance(level.puppet().GetBodyCenter(), spawn), 0.3f);
  EXPECT_EQ(mode.currentLine, 1);
  EXPECT_EQ(mode.currentLineX, 0.0f);
  // Standing and running again, in the middle lane.
  level.game->runSeconds(4);
  EXPECT_GT(level.puppet().GetBodyCenter().y, 0.7f);
  EXPECT_GT(level.puppet().GetBodyCenter().z, spawn.z + 2.0f);
  EXPECT_NEAR(level.puppet().GetBodyCenter().x, 0.0f, 0.4f);
}

TEST(RunnerLevelTest, TheCarKnocksOutAPuppetLeftInTheMiddleLaneAndTheRunGoesOn) {
  RunnerLevel level;
  ASSERT_TRUE(level.Enter());
  game::ActorSerferGameMode& mode = *level.Mode();
  // Nobody swipes: the puppet runs up the middle lane into the car's trigger.
  ASSERT_TRUE(level.game->runUntil([&] { return mode.Respawns() > 0; }, 30)) << "the car never knocked it out";
  EXPECT_LT(engine::distance(level.puppet().GetBodyCenter(), mode._spawnObject->transform().position()), 0.3f);
  level.game->runSeconds(5);
  EXPECT_GT(level.puppet().GetBodyCenter().y, 0.7f) << "standing again";
}


class RunnerBadContentTest : public ::testing::TestWithParam<BadContentCase> {};

TEST_P(RunnerBadContentTest, TheLevelStartFailsOnceNamingTheFileTheNodeAndTheField) {
  testing_support::EditedContent content("Runner", GetParam().edit);
  GameHarness::Options options;
  options.contentDir = content.path();
  RunnerLevel level(options);
  level.game->runSeconds(4);
  level_run::ExpectFailedOnceKeepingTheSave(*level.game, GetParam().message);  // nothing saved is lost
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerBadContentTest,
    ::testing::Values(
        BadContentCase{"no spawn point", [](nlohmann::json& scene) { level_run::DropBinderParameter(scene, "Spawn"); },
                       "Graphs/Runner.json: node 'mode' (ActorSerferGameMode), field '_spawnObject': no scene object is set"},
        BadContentCase{"a last train without a body",
                       [](nlohmann::json& scene) {
                         nlohmann::json& components = testing_support::SceneObjectNamed(scene, "LastTrain")["components"];
                         components.erase(components.end() - 1);
                       },
                       "Graphs/Runner.json: node 'train' (ActorSerferRunTroughTheTrain), field '_lastTrain': the object "
                       "'LastTrain' has no "}));

}  // namespace

namespace {

// The tap runner on the runner's track: a graph of its three actions in place of the
// level's quest line.
TEST(TapRunnerTest, TheFigureBecomesAnimatedAndEachTapMovesItAboutTwoUnitsToThatSide) {
  testing_support::EditedContent content("Runner", [](nlohmann::json& scene) {
    nlohmann::json& binder = testing_support::SceneObjectNamed(scene, "LevelBinder")["components"][0];
    binder["levelGraphObject"] = "Graphs/Tests/TapRunnerYard.json";
    binder["_parameters"] = nlohmann::json::array();
  });
  GameHarness::Options options;
  options.contentDir = content.path();
  RunnerLevel level(options);
  ASSERT_TRUE(level.game->runUntil(
      [&] { return game::PlayersManager::Instance() && !game::PlayersManager::Instance()->mainPlayer.empty(); }, 10));
  level.game->runSeconds(0.5);
  engine::SceneObject& figure = level.puppet().transform().object();
  EXPECT_TRUE(figure.getComponentsInChildren<engine::Rigidbody>(true).empty()) << "no physics left";
  const auto x = [&] { return level.puppet().transform().position().x; };
  const float start = x();
  engine::Input& input = engine::inputOf(level.game->world());
  // Left half of the screen: a switch to the left (the figure faces +z, so left is -x).
  input.queuePointerDown({200, 360});
  level.game->runFrames(1);
  input.queuePointerUp({200, 360});
  level.game->runSeconds(1);
  EXPECT_NEAR(x() - start, -2.0f, 0.15f);
  EXPECT_GE(LinesContaining(*level.game, "SwitchToLeft"), 1u);
  // The right half, the centre included.
  input.queuePointerDown({640, 360});
  level.game->runFrames(1);
  input.queuePointerUp({640, 360});
  level.game->runSeconds(1);
  EXPECT_NEAR(x() - start, 0.0f, 0.15f);
  EXPECT_GE(LinesContaining(*level.game, "SwitchToRight"), 1u);
}

}  // namespace
