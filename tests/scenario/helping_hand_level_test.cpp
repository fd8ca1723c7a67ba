// The helping-hand level played from the menu by its shipped script on an empty data
// folder (walk up the garden path into the glove), at several frame times and seeds.
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "harness/game_harness.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"

namespace {

using testing_support::GameHarness;
using testing_support::TempDir;

struct Timing {
  float frameTime;
  uint64_t seed;
};

class HelpingHandRun : public ::testing::TestWithParam<Timing> {};

TEST_P(HelpingHandRun, TheScriptTakesTheHelpingHandWinsAndMovesOn) {
  TempDir traces("marionette-trace");
  GameHarness::Options options;
  options.scriptFile = testing_support::shippedContent() / "Scripts" / "win-helpinghand.json";
  options.frameTime = GetParam().frameTime;
  options.seed = GetParam().seed;
  options.levelId = "HelpingHand";
  options.traceFile = traces.path() / "trace.jsonl";
  std::vector<engine::Json> analytics;
  engine::Json player;
  std::string errors;
  double takenAt = -1;
  {
    GameHarness game(options);
    ASSERT_TRUE(game.runUntil([&] { return level_run::CurrentStep(game) == "ActorHelpingHand"; }, 5));
    engine::Ref<engine::SceneObject> hand(game.find("HelpingHand/HelpingHand"));
    ASSERT_TRUE(hand && hand->activeSelf());
    ASSERT_TRUE(game.runUntil([&] { return !hand->activeSelf(); }, 10)) << "the glove was never taken";
    takenAt = game.world().time().time();
    game.runFrames(2);
    EXPECT_EQ(level_run::CurrentStep(game), "ActorFinishLevel") << "done as soon as the glove is gone";
    game.runSeconds(20 - game.world().time().time());
    analytics = level_run::JsonLines(game.dataDir() / "analytics.jsonl");
    player = level_run::SavedPlayer(game);
    errors = level_run::Errors(game);
  }
  EXPECT_EQ(errors, "");
  level_run::ExpectWon(analytics, "HelpingHand");
  EXPECT_EQ(player["currentLevel"], "Runner");
  const auto trace = level_run::JsonLines(traces.path() / "trace.jsonl");
  EXPECT_EQ(level_run::Quests(trace, 13),
            (std::vector<std::string>{"Walk up the garden path and take the helping hand"}));
  double winShownAt = -1;
  for (const engine::Json& frame : trace)
    if (winShownAt < 0 && level_run::Visible(frame, "WinPopUp")) winShownAt = frame["time"].get<double>();
  EXPECT_GE(winShownAt, takenAt + 1 - 0.1) << "the 1 s outro";
  EXPECT_LT(winShownAt, takenAt + 1.5);
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, HelpingHandRun,
                         ::testing::Values(Timing{1.0f / 60, 1}, Timing{1.0f / 30, 1}, Timing{1.0f / 120, 1},
                                           Timing{0.025f, 17}));

}  // namespace
