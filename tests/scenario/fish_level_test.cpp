// The fish level played from the menu by its shipped script on an empty data folder
// (walk up the pier into the bucket's slap), at several frame times and seeds; and the
// slap itself on the real pier and on a test yard of the same pier lying on the sand,
// where the puppet's chest is out of the explosion's reach.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/composition/level_binder.h"
#include "game/composition/players_manager.h"
#include "engine/graph/graph.h"
#include "game/levels/puppet_part.h"
#include "game/levels/small/actor_fish_hit.h"
#include "game/puppet/i_body_physics.h"
#include "game/puppet/player_control.h"
#include "harness/game_harness.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"

namespace {

using testing_support::GameHarness;
using testing_support::TempDir;

using level_run::Timing;

class FishRun : public ::testing::TestWithParam<Timing> {};

TEST_P(FishRun, TheScriptWalksIntoTheSlapWinsAndMovesOn) {
  TempDir traces("marionette-trace");
  level_run::Written written;
  {
    GameHarness game(level_run::ScriptRun("win-fish.json", GetParam(), traces.path() / "trace.jsonl", "Fish"));
    game.runSeconds(20);
    written = level_run::ReadWritten(game);
  }
  EXPECT_EQ(written.errors, "");
  level_run::ExpectWon(written.analytics, "Fish");
  EXPECT_EQ(written.player["currentLevel"], "Zombie");

  const auto trace = level_run::JsonLines(traces.path() / "trace.jsonl");
  EXPECT_EQ(level_run::Quests(trace, 13),
            (std::vector<std::string>{"Walk up the pier to the bucket and say hello to the fish"}));
  // The slap knocks the puppet out on the deck (never off the pier), 3 s before the win.
  double slappedAt = -1, winShownAt = -1;
  float lowest = 100;
  for (const engine::Json& frame : trace) {
    const double time = frame["time"].get<double>();
    const engine::Json& p = frame["player"];
    if (!p.is_object() || time > 13.5) continue;
    if (slappedAt < 0 && p["knocked_out"].get<bool>()) slappedAt = time;
    lowest = std::min(lowest, p["body_center"][1].get<float>());
    if (winShownAt < 0 && level_run::Visible(frame, "WinPopUp")) winShownAt = time;
  }
  ASSERT_GT(slappedAt, 0) << "no slap";
  EXPECT_GT(lowest, 2.5f) << "the puppet left the deck";
  EXPECT_GE(winShownAt, slappedAt + 4 - 0.1) << "3 s after the slap, then the 1 s outro";
  EXPECT_LT(winShownAt, slappedAt + 4.5);
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, FishRun,
                         level_run::FrameTimesAndSeeds());

// Walks the puppet into the bucket (W held) and records its chest's vertical speed.
struct Slap {
  float chestKick = 0;  // the largest rise of the chest's vertical speed in one frame
  bool knockedOut = false;
  double doneAfter = -1;  // seconds from the slap to the finish step
  bool fishSlapped = false;  // the fish's controller went to its slap
};

Slap WalkIntoTheBucket(const std::string& scene) {
  GameHarness game(level_run::LevelEntry("Fish", scene));
  EXPECT_TRUE(game.runUntil([&] { return game.world().findFirst<game::LevelBinder>() != nullptr &&
                                         game::PlayersManager::Instance() &&
                                         !game::PlayersManager::Instance()->mainPlayer.empty(); }, 6));
  game.runSeconds(1);
  auto* puppet = dynamic_cast<game::PlayerControl*>(game::PlayersManager::Instance()->mainPlayer.front());
  engine::Rigidbody* chest = game::PuppetPart(*puppet, "Spine2");
  auto* step = dynamic_cast<game::ActorFishHit*>(level_run::StepRuntime(game, "slap"));
  engine::Animator* fish = game.find("Bucket/Fish")->getComponent<engine::Animator>();
  engine::inputOf(game.world()).queueKeyDown("W");
  Slap out;
  float last = chest->velocity().y;
  double slappedAt = -1;
  const double end = game.world().time().time() + 12;
  while (game.world().time().time() < end) {
    game.runFrames(1);
    const float vy = chest->velocity().y;
    out.fishSlapped = out.fishSlapped || fish->getCurrentStateInfo(0).name == "Slap";
    if (step->Completed() && slappedAt < 0) {
      slappedAt = game.world().time().time();
      out.knockedOut = puppet->devezOrizPhysics->IsKnockedOut();
      engine::inputOf(game.world()).queueKeyUp("W");
    }
    if (slappedAt >= 0 && game.world().time().time() - slappedAt < 0.1) out.chestKick = std::max(out.chestKick, vy - last);
    if (slappedAt >= 0 && out.doneAfter < 0 && level_run::CurrentStep(game) == "ActorFinishLevel")
      out.doneAfter = game.world().time().time() - slappedAt;
    last = vy;
  }
  EXPECT_GE(slappedAt, 0) << "the puppet never reached the bucket";
  return out;
}

TEST(FishSlap, TheExplosionPushesTheChestOnlyWithinThreeUnitsOfItsCentre) {
  const Slap onThePier = WalkIntoTheBucket("");
  EXPECT_GT(onThePier.chestKick, 3.0f) << "the slap throws the chest up";
  EXPECT_TRUE(onThePier.knockedOut);
  EXPECT_NEAR(onThePier.doneAfter, 3.0, 0.05);
  EXPECT_TRUE(onThePier.fishSlapped) << "the puppet (layer 8) in the fish's reach sets its trigger \"hit\"";

  const Slap onTheSand = WalkIntoTheBucket("FishYard");
  EXPECT_LT(onTheSand.chestKick, 1.0f) << "a chest more than 3 units from (0, 5, 0) is not pushed";
  EXPECT_TRUE(onTheSand.knockedOut) << "the knock-out happens anyway";
  EXPECT_NEAR(onTheSand.doneAfter, 3.0, 0.05) << "and so does the 3 s wait";
}

}  // namespace
