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

using level_run::Timing;

// Plays the level once for each frame time and seed: it waits for the glove's step to become the
// current one, then for the glove object to go inactive, then runs on and reads what was written.
// The harness lives in an inner block, so the trace is read only after the game is destroyed. The
// moment the glove was taken is kept outside that block, because the win pop-up is timed against
// it.
class HelpingHandRun : public ::testing::TestWithParam<Timing> {};

TEST_P(HelpingHandRun, TheScriptTakesTheHelpingHandWinsAndMovesOn) {
  TempDir traces("marionette-trace");
  level_run::Written written;
  double takenAt = -1;
  {
    GameHarness game(level_run::ScriptRun("win-helpinghand.json", GetParam(), traces.path() / "trace.jsonl", "HelpingHand"));
    ASSERT_TRUE(game.runUntil([&] { return level_run::CurrentStep(game) == "ActorHelpingHand"; }, 5));
    engine::Ref<engine::SceneObject> hand(game.find("HelpingHand/HelpingHand"));
    ASSERT_TRUE(hand && hand->activeSelf());
    ASSERT_TRUE(game.runUntil([&] { return !hand->activeSelf(); }, 10)) << "the glove was never taken";
    takenAt = game.world().time().time();
    game.runFrames(2);
    EXPECT_EQ(level_run::CurrentStep(game), "ActorFinishLevel") << "done as soon as the glove is gone";
    // Runs to 20 s on the game's clock whenever the glove was taken: a glove taken at 7 s leaves
    // about 13 s.
    game.runSeconds(20 - game.world().time().time());
    written = level_run::ReadWritten(game);
  }
  EXPECT_EQ(written.errors, "");
  level_run::ExpectWon(written.analytics, "HelpingHand");
  EXPECT_EQ(written.player["currentLevel"], "Runner");
  const auto trace = level_run::JsonLines(traces.path() / "trace.jsonl");
  EXPECT_EQ(level_run::Quests(trace, 13),
            (std::vector<std::string>{"Walk up the garden path and take the helping hand"}));
  const double winShownAt = level_run::FirstShown(trace, "WinPopUp");
  // A glove taken at 7 s must bring the pop-up between 7.9 s and 8.5 s.
  EXPECT_GE(winShownAt, takenAt + 1 - 0.1) << "the 1 s outro";
  EXPECT_LT(winShownAt, takenAt + 1.5);
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, HelpingHandRun,
                         level_run::FrameTimesAndSeeds());

}  // namespace
