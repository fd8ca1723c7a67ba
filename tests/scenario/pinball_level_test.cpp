// The pinball level on the shipped content: the win script from the menu at several
// frame times and seeds (the flippers held on one half of the screen, then the other,
// then let go), the collision counter counting each of its objects once, and bad
// content that fails the level's start naming the file, the node and the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "engine/graph/graph.h"
#include "engine/physics/collision.h"
#include "game/composition/flow_control.h"
#include "game/composition/level_binder.h"
#include "game/composition/players_manager.h"
#include "game/data/i_game_data_control.h"
#include "game/levels/pinball/actor_collision_percent.h"
#include "game/objects/collision_counter.h"
#include "game/puppet/i_player_control.h"
#include "harness/edited_content.h"
#include "harness/game_harness.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"

namespace {

using level_run::BadContentCase;
using level_run::Timing;
using testing_support::GameHarness;

// Boots the game with --level Pinball on an empty data folder; the script presses Play.
class PinballLevel {
 public:
  // The options are a copy that is completed here: a script set by the caller is kept, while the
  // level is set to Pinball whatever the caller chose.
  explicit PinballLevel(GameHarness::Options options = {}) {
    if (options.scriptFile.empty())
      options.scriptFile = testing_support::shippedContent() / "Scripts" / "menu-to-level.json";
    options.levelId = "Pinball";
    game = std::make_unique<GameHarness>(options);
  }
  // Null as long as the graph has no live step of that id; Enter() uses this to find out when the
  // level has started.
  game::ActorAction* Step(const std::string& id) { return level_run::StepRuntime(*game, id); }
  bool Enter() { return level_run::Enter(*game, [&] { return Step("spawn") != nullptr; }); }
  // Call only after Enter() has succeeded: front() needs a puppet in the list. It is looked up
  // anew on each call, so no old reference is kept.
  game::IPlayerControl& puppet() { return *game::PlayersManager::Instance()->mainPlayer.front(); }

  std::unique_ptr<GameHarness> game;
};


class PinballRun : public ::testing::TestWithParam<Timing> {};

TEST_P(PinballRun, TheScriptPlaysTheFlippersThroughEveryStepLetsGoWinsAndMovesOn) {
  testing_support::TempDir traces("marionette-trace");
  level_run::Written written;
  float highest = 0;
  {
    // The block ends the game before the trace is parsed below.
    PinballLevel level(level_run::ScriptRun("win-pinball.json", GetParam(), traces.path() / "trace.jsonl"));
    ASSERT_TRUE(level.Enter());
    // Runs up to a fixed moment, not for a fixed length: if entering took 4.5 s, 168 s are left.
    // The unscaled clock is used, so a changed time scale does not move the end.
    level.game->runSeconds(172.5 - level.game->world().time().unscaledTime());
    written = level_run::ReadWritten(*level.game);
  }
  EXPECT_EQ(written.errors, "");
  level_run::ExpectWon(written.analytics, "Pinball");
  EXPECT_NE(written.player["currentLevel"], "Pinball");
  EXPECT_EQ(written.player["level_number"], 2);

  const std::vector<engine::Json> trace = level_run::JsonLines(traces.path() / "trace.jsonl");
  bool limp = false;
  for (const engine::Json& frame : trace) {
    const engine::Json& p = frame["player"];
    // Frames without a puppet have no object under `player`, and the win leads on to another
    // level; without this line its frames could supply the height or the limp state.
    if (!p.is_object() || frame["active_scene"] != "Pinball") continue;
    // Index 1 is y, the height.
    highest = std::max(highest, p["body_center"][1].get<float>());
    limp = limp || p["knocked_out"].get<bool>();
  }
  EXPECT_TRUE(limp) << "the ball is the limp puppet";
  EXPECT_GT(highest, 4.5f) << "thrown up the table by the flippers";
  EXPECT_EQ(level_run::Quests(trace, 165),
            (std::vector<std::string>{"Tap left or right to flip: hit the top bumper", "Fly through the violet ring",
                                      "Pick up three stars", "Find the hidden bumper",
                                      "Hit three of the five green targets",
                                      "Let go and leave the ball alone for ten seconds"}));
}

// A TEST_P body runs only through an instantiation like this one; the timings come from the list
// shared with the other level runs.
INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, PinballRun,
                         level_run::FrameTimesAndSeeds());

TEST(PinballLevelTest, TheCollisionPercentCountsEachOfTheCountersObjectsOnce) {
  PinballLevel level;
  ASSERT_TRUE(level.Enter());
  // The cast also checks the node's type: another kind of step under this id gives null and ends
  // the test.
  auto* step = dynamic_cast<game::ActorCollisionPercent*>(level.Step("targets"));
  ASSERT_NE(step, nullptr);
  game::CollisionCounter& counter = *step->inObject->getComponent<game::CollisionCounter>();
  ASSERT_EQ(counter._allObjects.size(), 5u);
  // Started by hand, so the steps before it need not be played; the test then calls Tick() itself.
  step->OnStart();
  EXPECT_EQ(step->nedeedCount, 3) << "60 % of 5";
  // Raises the puppet's collision event with a made-up contact that carries only the object, so no
  // physics is involved. A failed ASSERT leaves just this lambda, not the test.
  const auto hit = [&](const std::string& path) {
    engine::Collision contact;
    contact.object = level.game->find(path);
    ASSERT_TRUE(contact.object) << path;
    level.puppet().PlayerOnCollisionEnterEvent.raise(contact);
  };
  hit("Pinball/TargetLeftLow");
  hit("Pinball/TargetLeftLow");  // the same target again
  hit("Pinball/WallLeft");       // not one of the counter's
  EXPECT_EQ(step->counter, 1);
  // A counted object leaves the list, 5 - 1 = 4, which is why its second hit finds nothing to
  // count. The goal of 3 was worked out at the start and does not shrink with the list.
  EXPECT_EQ(counter._allObjects.size(), 4u);
  // A null transition keeps the step running: 1 of 3 is not enough.
  EXPECT_EQ(step->Tick(), nullptr);
  hit("Pinball/TargetRightLow");
  hit("Pinball/TargetTop");
  EXPECT_EQ(step->counter, 3);
  game::TransitionPtr done = step->Tick();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->reason, "Finished");
}


class PinballBadContentTest : public ::testing::TestWithParam<BadContentCase> {};

TEST_P(PinballBadContentTest, TheLevelStartFailsOnceNamingTheFileTheNodeAndTheField) {
  // Must be declared before `level`, which reads from this folder, so that it is destroyed after
  // it.
  testing_support::EditedContent content("Pinball", GetParam().edit);
  GameHarness::Options options;
  options.contentDir = content.path();
  // Enter() is not used, because it waits for a step that never comes when the start fails; a
  // fixed run of 4 s gives the error time to appear.
  PinballLevel level(options);
  level.game->runSeconds(4);
  level_run::ExpectFailedOnceKeepingTheSave(*level.game, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PinballBadContentTest,
    ::testing::Values(
        BadContentCase{"no counter object",
                       [](nlohmann::json& scene) {
                         // The object with the counter stays in the scene; only the binder's link
                         // to it is lost, so the node gets no object.
                         testing_support::SceneObjectNamed(scene, "LevelBinder")["components"][0]["_parameters"] =
                             nlohmann::json::array();
                       },
                       "Graphs/Pinball.json: node 'targets' (ActorCollisionPercent), field 'inObject': no scene object is set"},
        BadContentCase{"a counter object without its counter",
                       [](nlohmann::json& scene) {
                         // The reverse of the case above: the link still finds its object, but the
                         // counter on it is gone.
                         testing_support::SceneObjectNamed(scene, "Targets")["components"] = nlohmann::json::array();
                       },
                       "Graphs/Pinball.json: node 'targets' (ActorCollisionPercent), field 'inObject': the object "
                       "'Targets' has no "},
        BadContentCase{"a bumper without its collider",
                       [](nlohmann::json& scene) {
                         // Removes the first component, which has to remain the collider in the
                         // scene file; the controller stays and reports the loss.
                         nlohmann::json& components = testing_support::SceneObjectNamed(scene, "TopPin")["components"];
                         components.erase(components.begin());
                       },
                       "Scenes/Pinball.json: object 'TopPin', component 'PinPassiveController', field 'collider': a "
                       "bumper needs a collider"},
        BadContentCase{"a table without its left flipper",
                       [](nlohmann::json& scene) {
                         // Only the reference is taken out, so the controller still starts and can
                         // name the empty field. It has to stay the first component of its object.
                         testing_support::SceneObjectNamed(scene, "Flippers")["components"][0].erase("_leftPin");
                       },
                       "Scenes/Pinball.json: object 'Flippers', component 'PinController', field '_leftPin': no flipper"}));

}  // namespace
