// The hat level played from the menu by its shipped script on an empty data folder:
// walk into the hat, dance, win, press Next. Each run is checked for what the player
// sees (the quest line, the hat on the head, a puppet no longer steered while W is still
// held) and what is written (the level_finish line, the saved player data), at several
// frame times and seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/animation/animator.h"
#include "game/composition/players_manager.h"
#include "game/puppet/i_player_control.h"
#include "harness/game_harness.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"

namespace {

using testing_support::GameHarness;
using testing_support::TempDir;
using level_run::JsonLines;
using level_run::Visible;

bool onHead(const engine::Ref<engine::SceneObject>& hat) {
  const engine::Transform* parent = hat ? hat->transform().parent() : nullptr;
  return parent && parent->object().name() == "HeadSocket";
}

using level_run::Timing;

class HatRun : public ::testing::TestWithParam<Timing> {};

TEST_P(HatRun, TheScriptPutsOnTheHatDancesWinsAndMovesOn) {
  TempDir traces("marionette-trace");
  level_run::Written written;
  double hatOnAt = -1;
  {
    GameHarness game(level_run::ScriptRun("win-hat.json", GetParam(), traces.path() / "trace.jsonl", "Hat"));
    ASSERT_TRUE(game.runUntil([&] { return game.find("Hat/Hat") != nullptr; }, 5)) << "the hat level did not load";
    engine::Ref<engine::SceneObject> hat(game.find("Hat/Hat"));
    EXPECT_FALSE(onHead(hat));
    ASSERT_TRUE(game.runUntil([&] { return onHead(hat); }, 12)) << "the puppet never reached the hat";
    hatOnAt = game.world().time().time();
    const engine::Transform* socket = hat->transform().parent();
    EXPECT_LT(engine::distance(hat->transform().position(), socket->position()), 1e-3f);
    // Into the dance, W still held: the puppet dances and ignores the steering. The
    // drawn body plays the dance with the ragdoll off: the hands go up over the head and
    // wave from one moment to the next.
    game::IPlayerControl* puppet = game::PlayersManager::Instance()->mainPlayer.front();
    const auto handsToHead = [&] {
      const engine::Vector3 head = puppet->GetSocket("HeadSocket")->position();
      return std::pair{puppet->GetSocket("LeftHandSocket")->position() - head,
                       puppet->GetSocket("RightHandSocket")->position() - head};
    };
    // The highest each hand gets over the head in the dance's first second and a half, and
    // how far the hands travel between two moments a quarter second apart.
    float leftHighest = -1e9f, rightHighest = -1e9f;
    game.runUntil([&] {
      const auto [left, right] = handsToHead();
      leftHighest = std::max(leftHighest, left.y);
      rightHighest = std::max(rightHighest, right.y);
      return false;
    }, 1);
    const auto [left1, right1] = handsToHead();
    game.runSeconds(0.25);
    const auto [left2, right2] = handsToHead();
    game.runUntil([&] {
      const auto [left, right] = handsToHead();
      leftHighest = std::max(leftHighest, left.y);
      rightHighest = std::max(rightHighest, right.y);
      return false;
    }, 0.25);
    EXPECT_GT(leftHighest, 0.05f) << "the left hand goes up over the head";
    EXPECT_GT(rightHighest, 0.05f) << "the right hand goes up over the head";
    EXPECT_GT(engine::distance(left1, left2) + engine::distance(right1, right2), 0.1f) << "the arms wave";
    game.runSeconds(0.5);
    EXPECT_LT(puppet->GetMoveVector().length(), 1e-4f) << "the dancing puppet is off the steering";
    ASSERT_NE(puppet->animator(), nullptr);
    EXPECT_EQ(puppet->animator()->getCurrentStateInfo(0).name, "Dance Animation part1");
    game.runSeconds(20 - game.world().time().time());
    written = level_run::ReadWritten(game);
  }
  EXPECT_EQ(written.errors, "");

  level_run::ExpectWon(written.analytics, "Hat");
  // The next level of the list is the falling level.
  EXPECT_EQ(written.player["currentLevel"], "Falling");
  EXPECT_EQ(written.player["currency"], 50);

  // From the trace: the quest line, the dance (the puppet stays put while W is still
  // held), and the win pop-up no earlier than the 4 s dance plus the 1 s outro.
  std::vector<std::string> quests;
  double winShownAt = -1;
  engine::Json atHat, atRelease;
  for (const engine::Json& frame : JsonLines(traces.path() / "trace.jsonl")) {
    const double time = frame["time"].get<double>();
    const engine::Json& p = frame["player"];
    if (!p.is_object() || time > 19) continue;  // the first level loads after Next
    if (p["quest"].is_string() && (quests.empty() || quests.back() != p["quest"])) quests.push_back(p["quest"]);
    if (atHat.is_null() && time >= hatOnAt) atHat = p["body_center"];
    if (atRelease.is_null() && time >= 11.9) atRelease = p["body_center"];
    if (winShownAt < 0 && Visible(frame, "WinPopUp")) winShownAt = time;
  }
  EXPECT_EQ(quests, (std::vector<std::string>{"Walk to the hat and put it on"}));
  ASSERT_FALSE(atHat.is_null());
  ASSERT_FALSE(atRelease.is_null());
  ASSERT_LT(hatOnAt, 11.0) << "the hat should be reached well before W is released";
  float moved = 0;
  for (int i = 0; i < 3; ++i) moved += std::abs(atRelease[i].get<float>() - atHat[i].get<float>());
  EXPECT_LT(moved, 0.6f) << "the dancing puppet no longer follows the steering";
  ASSERT_GT(winShownAt, 0);
  EXPECT_GE(winShownAt, hatOnAt + 5.0 - 0.1);
  EXPECT_LT(winShownAt, hatOnAt + 5.5);
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, HatRun,
                         ::testing::Values(Timing{1.0f / 60, 1}, Timing{1.0f / 30, 1}, Timing{1.0f / 120, 1},
                                           Timing{1.0f / 60, 7}));

}  // namespace
