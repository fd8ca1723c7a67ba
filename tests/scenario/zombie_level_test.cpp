// The zombie level played from the menu by its shipped script on an empty data folder
// (out of the grave by the hand, through the gate, the hat, the 16 s thriller with the
// zombie), at several frame times and seeds; and the thriller's rule on a test yard:
// the hat does nothing while the dance area is still on.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/material.h"
#include "game/composition/level_binder.h"
#include "game/composition/players_manager.h"
#include "engine/graph/graph.h"
#include "game/puppet/i_body_physics.h"
#include "game/puppet/player_control.h"
#include "harness/game_harness.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"

namespace {

using testing_support::GameHarness;
using testing_support::TempDir;

using level_run::Timing;

using level_run::CurrentStep;

bool KnockedOut(game::IPlayerControl* character) {
  auto* hub = dynamic_cast<game::PlayerControl*>(character);
  return hub && hub->devezOrizPhysics && hub->devezOrizPhysics->IsKnockedOut();
}

bool HatOnHead(const engine::Ref<engine::SceneObject>& hat) {
  const engine::Transform* parent = hat ? hat->transform().parent() : nullptr;
  return parent && parent->object().name() == "HeadSocket";
}

// How far a character's hands get over its head (the lower of the two) during one
// second of play: above it while the dance waves the arms, below it otherwise.
float HandsOverHead(GameHarness& game, game::IPlayerControl& character) {
  float most = -10;
  for (double end = game.world().time().time() + 1; game.world().time().time() < end;) {
    const float head = character.GetSocket("HeadSocket")->position().y;
    most = std::max(most, std::min(character.GetSocket("LeftHandSocket")->position().y,
                                   character.GetSocket("RightHandSocket")->position().y) - head);
    game.runFrames(1);
  }
  return most;
}

class ZombieRun : public ::testing::TestWithParam<Timing> {};

TEST_P(ZombieRun, TheScriptClimbsOutDancesTheThrillerWinsAndMovesOn) {
  TempDir traces("marionette-trace");
  level_run::Written written;
  {
    GameHarness game(level_run::ScriptRun("win-zombie.json", GetParam(), traces.path() / "trace.jsonl", "Zombie"));
    ASSERT_TRUE(game.runUntil([&] { return CurrentStep(game) == "ActorZombieBuried"; }, 6)) << "the level did not start";
    engine::Ref<engine::SceneObject> hat(game.find("Zombie/Hat"));
    game::PlayersManager& players = *game::PlayersManager::Instance();
    game::IPlayerControl* puppet = players.mainPlayer.front();
    ASSERT_FALSE(players.enemies.empty()) << "the zombie is the first enemy";
    game::IPlayerControl* zombie = players.enemies.front();
    // Dressed as a zombie, buried limp.
    int dressed = 0;
    for (engine::Renderer* r : puppet->transform().object().getComponentsInChildren<engine::Renderer>(true))
      dressed += r->object().name() == "human" && r->sharedMaterial() && r->sharedMaterial()->name == "ZombieBody";
    EXPECT_GT(dressed, 10) << "the body's parts wear the zombie material";
    game.runSeconds(1);
    EXPECT_TRUE(KnockedOut(puppet));
    EXPECT_TRUE(KnockedOut(zombie)) << "the zombie lies limp in its grave";
    // Out of the grave, up and through the gate.
    ASSERT_TRUE(game.runUntil([&] { return CurrentStep(game) == "ActorZombieStand"; }, 12)) << "never out of the grave";
    ASSERT_TRUE(game.runUntil([&] { return CurrentStep(game) == "ActorThriller"; }, 12)) << "never through the gate";
    EXPECT_FALSE(KnockedOut(puppet)) << "the puppet stood up to walk";
    EXPECT_FALSE(game.find("Zombie/DanceArea")->activeSelf());
    EXPECT_TRUE(KnockedOut(zombie));
    // The hat: the zombie gets up as the thriller starts.
    ASSERT_TRUE(game.runUntil([&] { return HatOnHead(hat); }, 8)) << "the hat never went on";
    const double hatAt = game.world().time().time();
    game.runFrames(2);
    EXPECT_FALSE(KnockedOut(zombie)) << "the zombie gets up when the thriller starts";
    EXPECT_LT(puppet->GetMoveVector().length(), 1e-4f) << "off the joystick while dancing";
    // A second into the dance both dance: hands up over the head.
    game.runSeconds(hatAt + 2 - game.world().time().time());
    EXPECT_GT(HandsOverHead(game, *puppet), 0.05f) << "the puppet dances";
    EXPECT_GT(HandsOverHead(game, *zombie), 0.05f) << "the zombie dances";
    // After the 1 s + 15 s the zombie collapses for good and the puppet is back.
    game.runSeconds(hatAt + 16.5 - game.world().time().time());
    EXPECT_TRUE(KnockedOut(zombie)) << "the zombie collapses after the dance";
    game.runSeconds(1.5);
    EXPECT_LT(zombie->GetSocket("HeadSocket")->position().y, 1.0f) << "the zombie lies down again";
    game.runSeconds(42 - game.world().time().time());
    written = level_run::ReadWritten(game);
  }
  EXPECT_EQ(written.errors, "");
  level_run::ExpectWon(written.analytics, "Zombie");
  EXPECT_EQ(written.player["currentLevel"], "HelpingHand");
  const auto trace = level_run::JsonLines(traces.path() / "trace.jsonl");
  EXPECT_EQ(level_run::Quests(trace, 35),
            (std::vector<std::string>{"Climb out of your grave", "Walk through the gate",
                                      "Put on the top hat and dance with the zombie"}));
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, ZombieRun,
                         level_run::FrameTimesAndSeeds());

TEST(ZombieYard, TheHatDoesNothingWhileTheDanceAreaIsStillOn) {
  GameHarness game(level_run::LevelEntry("Zombie", "ZombieYard"));
  ASSERT_TRUE(game.runUntil([&] { return CurrentStep(game) == "ActorThriller"; }, 6));
  engine::Ref<engine::SceneObject> hat(game.find("ZombieYard/Hat"));
  game.runSeconds(1);
  engine::Input& input = engine::inputOf(game.world());
  // Into the hat with the dance area on: nothing.
  input.queueKeyDown("W");
  game.runSeconds(2.5);
  input.queueKeyUp("W");
  game.runSeconds(0.5);
  EXPECT_FALSE(HatOnHead(hat));
  EXPECT_EQ(CurrentStep(game), "ActorThriller");
  game::IPlayerControl* zombie = game::PlayersManager::Instance()->enemies.front();
  EXPECT_TRUE(KnockedOut(zombie)) << "the zombie stays down";
  // The dance area off, back out and in again: the hat goes on.
  game.find("ZombieYard/DanceArea")->setActive(false);
  input.queueKeyDown("S");
  game.runSeconds(1.5);
  input.queueKeyUp("S");
  game.runSeconds(0.5);
  input.queueKeyDown("W");
  EXPECT_TRUE(game.runUntil([&] { return HatOnHead(hat); }, 4));
  input.queueKeyUp("W");
  game.runFrames(2);
  EXPECT_FALSE(KnockedOut(zombie));
}

}  // namespace
