// The falling level played from the menu by its shipped script on an empty data folder
// (find the hidden lever, drop through the trapdoor, land on it shut, drop in again), at
// several frame times and seeds; and the level's rules on its own room: the lever's
// half-second reveal, the collisions between layers 8 and 10 after the hole, and the
// count of quick falls that restarts after a pause.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/actions/actor_action.h"
#include "game/camera/camera_controller.h"
#include "game/composition/level_binder.h"
#include "game/composition/players_manager.h"
#include "engine/graph/graph.h"
#include "game/levels/falling/actor_find_lever.h"
#include "game/levels/falling/actor_mad_falling.h"
#include "game/levels/puppet_part.h"
#include "game/levels/falling/leveler.h"
#include "game/puppet/i_player_control.h"
#include "harness/game_harness.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"

namespace {

using testing_support::GameHarness;
using testing_support::TempDir;

using level_run::Timing;

using level_run::CurrentStep;

class FallingRun : public ::testing::TestWithParam<Timing> {};

TEST_P(FallingRun, TheScriptFindsTheLeverFallsTwiceWinsAndMovesOn) {
  TempDir traces("marionette-trace");
  level_run::Written written;
  double againAt = -1;
  {
    GameHarness game(level_run::ScriptRun("win-falling.json", GetParam(), traces.path() / "trace.jsonl", "Falling"));
    ASSERT_TRUE(game.runUntil([&] { return CurrentStep(game) == "ActorFindLever"; }, 6)) << "the level did not start";
    game::Leveler* lever = game.world().findFirst<game::Leveler>();
    ASSERT_NE(lever, nullptr);
    EXPECT_FALSE(lever->_levelerOff->activeSelf()) << "the lever starts hidden";
    // Before the first tap (6 s) the puppet hangs from the knot above the shut trapdoor.
    game.runSeconds(5.5 - game.world().time().time());
    game::IPlayerControl* puppet = game::PlayersManager::Instance()->mainPlayer.front();
    EXPECT_GT(puppet->GetBodyCenter().y, 0.9f) << "the puppet hangs";
    EXPECT_FALSE(lever->state);
    ASSERT_TRUE(game.runUntil([&] { return CurrentStep(game) == "ActorFallBackAgain"; }, 6)) << "no drop through the hole";
    againAt = game.world().time().time();
    EXPECT_TRUE(lever->unlocked);
    game.runSeconds(27 - game.world().time().time());
    written = level_run::ReadWritten(game);
  }
  EXPECT_EQ(written.errors, "");
  level_run::ExpectWon(written.analytics, "Falling");
  EXPECT_EQ(written.player["currentLevel"], "Fish");

  const auto trace = level_run::JsonLines(traces.path() / "trace.jsonl");
  EXPECT_EQ(level_run::Quests(trace, 20),
            (std::vector<std::string>{
                "Tap the far wall to find the hidden lever, then tap the lever to open the trapdoor",
                "Tap the lever to shut the trapdoor and land on it, then open it and drop in again"}));
  // After the third tap (12 s) the puppet lands on the shut trapdoor and stands on it.
  bool stoodOnTheDoor = false;
  double winShownAt = -1;
  for (const engine::Json& frame : trace) {
    const double time = frame["time"].get<double>();
    const engine::Json& p = frame["player"];
    if (time > 14 && time < 16 && p.is_object() && !p["knocked_out"].get<bool>() && p["body_center"][1] > 0.6)
      stoodOnTheDoor = true;
    if (winShownAt < 0 && level_run::Visible(frame, "WinPopUp")) winShownAt = time;
  }
  EXPECT_GT(againAt, 7.5);
  EXPECT_TRUE(stoodOnTheDoor) << "the puppet did not stand up on the shut trapdoor";
  EXPECT_GT(winShownAt, 16);
  EXPECT_LT(winShownAt, 21) << "the Next button is pressed at 21 s";
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, FallingRun,
                         level_run::FrameTimesAndSeeds());

// The room of the falling level with a quest line of the lever step and then the quick
// falls, driven by taps on the lever at its place on the screen.
class FallingYard : public ::testing::Test {
 protected:
  FallingYard() : game(std::make_unique<GameHarness>(level_run::LevelEntry("Falling", "FallingYard"))) {}

  void TapLever() {
    engine::Camera* camera = game->world().findFirst<game::CameraController>()->Camera.get();
    const engine::Vector3 at = camera->worldToScreenPoint(lever->transform().position());
    engine::Input& input = engine::inputOf(game->world());
    input.queuePointerDown({at.x, at.y});
    game->runFrames(1);
    input.queuePointerUp({at.x, at.y});
    game->runFrames(1);
  }
  game::ActorAction* Node(const char* id) {
    game::LevelBinder* binder = game->world().findFirst<game::LevelBinder>();
    return dynamic_cast<game::ActorAction*>(binder->referenceBinderGraph->node(id));
  }
  size_t LogLines(const std::string& text) {
    size_t n = 0;
    for (const auto& e : game->log().entries()) n += e.text == text;
    return n;
  }

  std::unique_ptr<GameHarness> game;
  game::Leveler* lever = nullptr;
};

TEST_F(FallingYard, TheLeverAnswersHalfASecondAfterTheFirstTapAndTheHoleUnhooksLayersEightAndTen) {
  ASSERT_TRUE(game->runUntil([&] { return CurrentStep(*game) == "ActorFindLever"; }, 8));
  lever = game->world().findFirst<game::Leveler>();
  EXPECT_FALSE(engine::Physics::getIgnoreLayerCollision(8, 10));
  // A (a steering key) would lower a rope by its root; this rope has none and stays.
  const engine::Vector3 knot = game->find("FallingYard/Rope/Root/Knot")->transform().position();
  engine::inputOf(game->world()).queueKeyDown("A");
  game->runFrames(2);
  engine::inputOf(game->world()).queueKeyUp("A");
  game->runSeconds(2.5);  // the hand's snap to the knot is over: no drag runs
  EXPECT_LT(engine::distance(game->find("FallingYard/Rope/Root/Knot")->transform().position(), knot), 1e-4f);
  TapLever();
  EXPECT_TRUE(lever->_levelerOff->activeSelf()) << "the first tap shows the lever";
  game->runSeconds(0.4);
  TapLever();  // within the half second: nothing
  EXPECT_FALSE(lever->unlocked);
  EXPECT_FALSE(lever->state);
  game->runSeconds(0.15);
  EXPECT_TRUE(lever->unlocked) << "unlocked 0.5 s after the first tap";
  TapLever();
  EXPECT_TRUE(lever->state) << "the second tap opens the trapdoor";
  EXPECT_TRUE(lever->_gateOpened->activeSelf());
  EXPECT_FALSE(lever->_gateClosed->activeSelf());
  ASSERT_TRUE(game->runUntil([&] { return CurrentStep(*game) == "ActorMadFalling"; }, 3)) << "no drop through the hole";
  // The quick falls leave the layers alone: the hole's switch is still off.
  EXPECT_TRUE(engine::Physics::getIgnoreLayerCollision(8, 10));
}

TEST_F(FallingYard, AThrowWhileADragRunsOpensTheGateButKeepsTheGripTheNextThrowLetsGo) {
  ASSERT_TRUE(game->runUntil([&] { return CurrentStep(*game) == "ActorFindLever"; }, 8));
  lever = game->world().findFirst<game::Leveler>();
  game::IPlayerControl* puppet = game::PlayersManager::Instance()->mainPlayer.front();
  auto* find = dynamic_cast<game::ActorFindLever*>(Node("find")->ActionRuntimeInstance());
  ASSERT_NE(find, nullptr);
  game->runSeconds(0.5);
  TapLever();  // reveal
  game->runSeconds(0.6);
  // The actor's drag control pulls the puppet's chest: a drag runs.
  find->_dragControl->StartDrag(*game::PuppetPart(*puppet, "Spine2"));
  game->runFrames(1);
  ASSERT_NE(find->_dragControl->dragMode, game::DragMode::None);
  TapLever();
  ASSERT_TRUE(lever->state) << "the gate opens";
  game->runSeconds(1);
  EXPECT_TRUE(puppet->IsConnected(game::AttachedHand::Right)) << "but the grip holds";
  EXPECT_EQ(CurrentStep(*game), "ActorFindLever");
  find->_dragControl->EndDrag();
  game->runFrames(3);
  ASSERT_EQ(find->_dragControl->dragMode, game::DragMode::None);
  TapLever();  // no drag now: shut, and the grip lets go onto the shut gate
  ASSERT_FALSE(lever->state);
  game->runSeconds(1.5);
  EXPECT_FALSE(puppet->IsConnected(game::AttachedHand::Right));
  EXPECT_GT(puppet->GetBodyCenter().y, 0.0f) << "on the shut trapdoor, not in the hole";
  EXPECT_EQ(CurrentStep(*game), "ActorFindLever");
}

TEST_F(FallingYard, ThreeQuickFallsMeetTheObjectiveAndAPauseRestartsTheCount) {
  ASSERT_TRUE(game->runUntil([&] { return CurrentStep(*game) == "ActorFindLever"; }, 8));
  lever = game->world().findFirst<game::Leveler>();
  // Through the lever step: reveal, throw, fall.
  game->runSeconds(2.5);
  TapLever();
  game->runSeconds(0.6);
  TapLever();
  ASSERT_TRUE(game->runUntil([&] { return CurrentStep(*game) == "ActorMadFalling"; }, 3));
  auto* mad = dynamic_cast<game::ActorMadFalling*>(Node("mad")->ActionRuntimeInstance());
  ASSERT_NE(mad, nullptr);
  int objectives = 0;
  Node("mad")->OnEndAction.subscribe(this, [&] { ++objectives; });
  // One fall: shut the trapdoor (the grip lets go onto it), open it (in it goes).
  const auto fall = [&] {
    game->runSeconds(2.2);  // hung again; the snap is over
    TapLever();
    game->runSeconds(0.6);
    const float falls = mad->numberOfFalls;
    TapLever();
    return game->runUntil([&] { return mad->numberOfFalls != falls; }, 2);
  };
  ASSERT_TRUE(fall());
  EXPECT_EQ(mad->numberOfFalls, 1);
  EXPECT_EQ(LogLines("Falls: 1"), 1u);
  ASSERT_TRUE(fall());
  EXPECT_EQ(mad->numberOfFalls, 2);
  EXPECT_EQ(objectives, 0) << "two quick falls are not enough";
  ASSERT_TRUE(fall());
  EXPECT_EQ(mad->numberOfFalls, 3);
  game->runSeconds(2.2);
  TapLever();  // the grip lets go: the objective is told on every tick from now on
  game->runSeconds(0.5);
  EXPECT_GT(objectives, 0) << "three quick falls meet the objective";
  // A pause of more than 4 s restarts the count, and one fall after it meets nothing.
  game->runSeconds(4.5);
  EXPECT_EQ(mad->numberOfFalls, 0);
  EXPECT_GT(LogLines("Falls RESET: 0"), 0u);
  const int told = objectives;
  TapLever();  // open: the puppet, put over the hole, drops in
  ASSERT_TRUE(lever->state);
  game::PlayersManager::Instance()->mainPlayer.front()->SetBodyCenter({0, 1.2f, 0});
  ASSERT_TRUE(game->runUntil([&] { return mad->numberOfFalls == 1; }, 2));
  game->runSeconds(0.5);
  EXPECT_EQ(objectives, told) << "one fall after the pause meets nothing";
  EXPECT_EQ(CurrentStep(*game), "ActorMadFalling") << "the quick falls never finish";
}

}  // namespace

namespace {

// The same room played as the hat level: the puppet dangles from the rope
// (ActorFindHat) until a hat lands on its head; Space lets go.
TEST(HatRopeYard, TheDanglingPuppetCatchesTheHatLetsGoOnSpaceAndTheStepNeverFinishes) {
  GameHarness game(level_run::LevelEntry("Hat", "HatRopeYard"));
  ASSERT_TRUE(game.runUntil([&] { return CurrentStep(game) == "ActorFindHat"; }, 8));
  engine::Ref<engine::SceneObject> hat(game.find("HatRopeYard/Hat"));
  game.runSeconds(3);
  game::IPlayerControl* puppet = game::PlayersManager::Instance()->mainPlayer.front();
  ASSERT_NE(hat->transform().parent(), nullptr);
  EXPECT_EQ(hat->transform().parent()->object().name(), "HeadSocket") << "the hat landed on the head";
  const float hanging = puppet->GetBodyCenter().y;
  EXPECT_GT(hanging, 0.9f) << "the puppet hangs from the knot";
  EXPECT_TRUE(puppet->IsConnected(game::AttachedHand::Right));
  engine::inputOf(game.world()).queueKeyDown("Space");
  game.runFrames(2);
  engine::inputOf(game.world()).queueKeyUp("Space");
  game.runSeconds(2);
  EXPECT_FALSE(puppet->IsConnected(game::AttachedHand::Right)) << "Space breaks the grip";
  size_t broke = 0;
  for (const auto& e : game.log().entries()) broke += e.text == "ON JOINT Broke Right, To Knot";
  EXPECT_EQ(broke, 1u);
  EXPECT_LT(puppet->GetBodyCenter().y, hanging - 0.3f) << "and the puppet drops onto the trapdoor";
  EXPECT_EQ(CurrentStep(game), "ActorFindHat") << "the step never finishes";
}

}  // namespace
