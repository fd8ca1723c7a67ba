// The first level played through from the menu by its shipped scripts, as a person
// would: the tutorial on an empty data folder, and the replay once the tutorial is
// passed. Each run is checked for what the player sees (quest lines, pop-ups) and what
// is written (analytics lines, saved player data), at several frame times and seeds.
#include <gtest/gtest.h>

#include <fstream>
#include <cmath>
#include <map>

#include "engine/core/json.h"
#include "engine/core/scene.h"
#include "harness/game_harness.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"

namespace {

using testing_support::GameHarness;
using testing_support::TempDir;

using level_run::JsonLines;
using level_run::Timing;
using level_run::Visible;

// What one run showed and wrote.
struct RunResult {
  std::vector<engine::Json> analytics;
  engine::Json player;
  std::vector<std::string> quests;  // the trace's quest lines, in order
  double winShownAt = -1;
  double nextAt = -1;  // the next level was asked for (the loading screen came back)
  bool questBarShown = false;
  // How far the body centre moved from the win pop-up to 55 s, while W is still held.
  float movedAfterWin = -1;
  size_t leftWithoutTransition = 0;
  std::string failure;
  std::string endScene;  // the active scene at the end of the run
};

RunResult play(const char* script, const Timing& timing, bool tutorialPassed) {
  TempDir traces("marionette-trace");
  GameHarness::Options options =
      level_run::ScriptRun(script, timing, traces.path() / "trace.jsonl", tutorialPassed ? "Level1" : "");
  if (tutorialPassed) {
    options.prepareData = [](const std::filesystem::path& dataDir) {
      const auto file = dataDir / "GameData/Data/PlayerPrefsData/PlayerPrefsData.json";
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << R"({"currentLevel": "Temple", "firstLaunch": 0, "vibration": 1, "sound": 1, "tutorialPassed": 1,
                             "currency": 120, "level_number": 2, "level_loop": 1, "level_count": 3, "stage_count": 0})";
    };
  }
  RunResult run;
  {
    auto game = std::make_unique<GameHarness>(options);
    game->runSeconds(66);
    run.analytics = JsonLines(game->dataDir() / "analytics.jsonl");
    run.player = level_run::SavedPlayer(*game);
    run.leftWithoutTransition = game->log().count("LeftWithoutTransition");
    if (const engine::Scene* scene = game->world().activeScene()) run.endScene = scene->name();
    run.failure = level_run::Errors(*game);
  }
  std::string lastQuest;
  engine::Json atWin;
  for (const engine::Json& frame : JsonLines(traces.path() / "trace.jsonl")) {
    const double time = frame["time"].get<double>();
    const engine::Json& player = frame["player"];
    if (player.is_object() && player["quest"].is_string() && player["quest"] != lastQuest) {
      lastQuest = player["quest"].get<std::string>();
      run.quests.push_back(lastQuest);
    }
    if (Visible(frame, "QuestBar")) run.questBarShown = true;
    if (run.winShownAt < 0 && Visible(frame, "WinPopUp")) {
      run.winShownAt = time;
      atWin = player["body_center"];
    }
    if (run.winShownAt >= 0 && run.movedAfterWin < 0 && time >= 55 && player.is_object()) {
      const engine::Json& now = player["body_center"];
      float d = 0;
      for (int i = 0; i < 3; ++i) d += (now[i].get<float>() - atWin[i].get<float>()) * (now[i].get<float>() - atWin[i].get<float>());
      run.movedAfterWin = std::sqrt(d);
    }
    if (run.winShownAt >= 0 && run.nextAt < 0 && Visible(frame, "LoadingCanvas") && !Visible(frame, "WinPopUp"))
      run.nextAt = time;
  }
  return run;
}

std::vector<std::string> tutorialSteps(const RunResult& run) {
  std::vector<std::string> steps;
  for (const engine::Json& line : run.analytics)
    if (line["event"] == "tutorial") steps.push_back(line["data"]["step_name"].get<std::string>());
  return steps;
}


class TutorialRun : public ::testing::TestWithParam<Timing> {};

TEST_P(TutorialRun, TheTutorialScriptWinsFromTheMenuAndMovesOnToTheSecondLevel) {
  const RunResult run = play("win-level1.json", GetParam(), false);
  EXPECT_EQ(run.failure, "");
  EXPECT_EQ(tutorialSteps(run), (std::vector<std::string>{"01_movement", "02_drag", "03_hint"}));
  ASSERT_NO_FATAL_FAILURE(level_run::ExpectWon(run.analytics, "Level1"));
  EXPECT_EQ(run.player["currentLevel"], "Temple") << "the second level of the list";
  EXPECT_EQ(run.player["level_number"], 2);
  EXPECT_EQ(run.player["tutorialPassed"], 1);
  EXPECT_EQ(run.player["currency"], 50);
  EXPECT_EQ(run.quests, (std::vector<std::string>{"Hold and slide your finger up to walk", "Push the crate onto the green plate",
                                                  "The gate opens: push the crate into the pit", "No way across? Press HINT",
                                                  "Cross the bridge, pull the lever and push the door open",
                                                  "Walk right and pull the lever"}))
      << "the win goes on into the temple, whose first step is the lever";
  EXPECT_EQ(run.endScene, "Temple");
  EXPECT_TRUE(run.questBarShown);
  ASSERT_GT(run.winShownAt, 0);
  ASSERT_GE(run.movedAfterWin, 0);
  EXPECT_LT(run.movedAfterWin, 0.3f) << "the finished level no longer follows the steering";
  // Next is pressed at 58 s; the flow moves on 3.5 s later.
  EXPECT_NEAR(run.nextAt, 61.5, 0.2);
  // A finished sequence is quiet: no "LeftWithoutTransition" line every frame after the win.
  EXPECT_LT(run.leftWithoutTransition, 20u);
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, TutorialRun,
                         ::testing::Values(Timing{1.0f / 60, 1}, Timing{1.0f / 30, 1}, Timing{1.0f / 120, 1},
                                           Timing{1.0f / 60, 7}));

class ReplayRun : public ::testing::TestWithParam<Timing> {};

TEST_P(ReplayRun, TheReplayScriptWinsThroughTheSecondBinder) {
  const RunResult run = play("win-level1-replay.json", GetParam(), true);
  EXPECT_EQ(run.failure, "");
  EXPECT_TRUE(tutorialSteps(run).empty()) << "no tutorial events once the tutorial is passed";
  ASSERT_NO_FATAL_FAILURE(level_run::ExpectWon(run.analytics, "Level1"));
  EXPECT_EQ(run.quests, (std::vector<std::string>{"Push the crate onto the green plate", "Push the crate into the pit",
                                                  "Cross the bridge, pull the lever and push the door open",
                                                  "Walk right and pull the lever"}));
  EXPECT_EQ(run.endScene, "Temple");
  EXPECT_EQ(run.player["currency"], 170);
  EXPECT_EQ(run.player["currentLevel"], "Temple");
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ReplayRun, ::testing::Values(Timing{1.0f / 60, 1}, Timing{1.0f / 30, 3}));

}  // namespace
