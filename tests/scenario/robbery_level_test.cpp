// The robbery level played from the menu on an empty data folder: the shipped win
// script (the disguise, both charges, the vault, the gem) at several frame times and
// seeds; the busted script (into a guard's cone without the disguise: knocked out, the
// overlay, a restart three seconds of real time later); and a puppet put in the middle
// of a guard's cone, once disguised and once not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graph/graph.h"
#include "engine/physics/collider.h"
#include "game/composition/bot_spawn_actor.h"
#include "game/composition/players_manager.h"
#include "game/levels/robbery/guard_action.h"
#include "game/levels/robbery/regular_behaviour.h"
#include "game/levels/robbery/relax_action.h"
#include "game/levels/robbery/vision_cone.h"
#include "game/puppet/i_player_control.h"
#include "harness/edited_content.h"
#include "harness/game_harness.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"

namespace {

using testing_support::GameHarness;
using testing_support::TempDir;

using level_run::Errors;
using level_run::JsonLines;
using level_run::Timing;
using level_run::Visible;

std::vector<engine::Json> events(const std::vector<engine::Json>& analytics, const std::string& name) {
  std::vector<engine::Json> out;
  for (const engine::Json& line : analytics)
    if (line["event"] == name) out.push_back(line);
  return out;
}


class RobberyRun : public ::testing::TestWithParam<Timing> {};

TEST_P(RobberyRun, TheScriptPutsOnTheDisguiseBlowsTheVaultTakesTheGemAndMovesOn) {
  TempDir traces("marionette-trace");
  level_run::Written written;
  {
    GameHarness game(level_run::ScriptRun("win-robbery.json", GetParam(), traces.path() / "trace.jsonl", "Robbery"));
    ASSERT_TRUE(game.runUntil([&] { return game.find("Robbery/Hair") != nullptr; }, 5)) << "the level did not load";
    engine::Ref<engine::SceneObject> hair(game.find("Robbery/Hair"));
    engine::Ref<engine::SceneObject> door(game.find("Robbery/VaultDoor"));
    ASSERT_TRUE(game.runUntil([&] { return hair->activeSelf() && hair->transform().parent(); }, 12)) << "never disguised";
    EXPECT_EQ(hair->transform().parent()->object().name(), "HeadSocket");
    ASSERT_TRUE(game.runUntil([&] { return door.get() && !door->activeSelf(); }, 25)) << "the vault never opened";
    game.runSeconds(40 - game.world().time().unscaledTime());  // the script quits at 38 s
    written = level_run::ReadWritten(game);
  }
  EXPECT_EQ(written.errors, "");

  ASSERT_EQ(events(written.analytics, "level_finish").size(), 1u) << "the level was not won (or was lost first)";
  ASSERT_NO_FATAL_FAILURE(level_run::ExpectWon(written.analytics, "Robbery"));
  EXPECT_EQ(written.player["currentLevel"], "Noir") << "the next level of the list";
  EXPECT_EQ(written.player["currency"], 50);

  // From the trace: never busted, the quest line in order, the charges carried one at a
  // time, the win pop-up.
  std::vector<std::string> quests;
  std::vector<std::string> carried;
  bool busted = false;
  bool winShown = false;
  for (const engine::Json& frame : JsonLines(traces.path() / "trace.jsonl")) {
    if (frame["active_scene"] != "Robbery") continue;  // the script goes on into the next level
    const engine::Json& p = frame["player"];
    if (Visible(frame, "BustedOverlay")) busted = true;
    if (Visible(frame, "WinPopUp")) winShown = true;
    if (!p.is_object()) continue;
    if (p["knocked_out"] == true) busted = true;
    if (p["quest"].is_string() && (quests.empty() || quests.back() != p["quest"])) quests.push_back(p["quest"]);
    for (const char* hand : {"left", "right"})
      if (p["carrying"][hand].is_string() && (carried.empty() || carried.back() != p["carrying"][hand]))
        carried.push_back(p["carrying"][hand]);
  }
  EXPECT_FALSE(busted);
  EXPECT_TRUE(winShown);
  EXPECT_EQ(quests, (std::vector<std::string>{"Put on the mop disguise, then grab the dynamite",
                                              "Lay the dynamite on a marked spot", "Grab the second charge",
                                              "Lay it on the other spot and stand back", "Take the gem from the vault"}));
  EXPECT_EQ(carried, (std::vector<std::string>{"TNT_1", "TNT_2", "Gem"}));
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, RobberyRun,
                         level_run::FrameTimesAndSeeds(),
                         [](const ::testing::TestParamInfo<Timing>& param) {
                           return std::to_string(std::lround(1.0f / param.param.frameTime)) + "fps_seed" +
                                  std::to_string(param.param.seed);
                         });

TEST(RobberyLevel, WalkingIntoAConeBareHeadedIsBustedAndTheLevelRestartsAfterThreeRealSeconds) {
  TempDir traces("marionette-trace");
  // At the harness's own frame time and seed.
  const GameHarness::Options options =
      level_run::ScriptRun("busted-robbery.json", Timing{1.0f / 60, 1}, traces.path() / "trace.jsonl", "Robbery");
  std::vector<engine::Json> analytics;
  float timeScaleAtEnd = 0;
  {
    GameHarness game(options);
    game.runSeconds(20);  // the script quits at 14 s
    analytics = JsonLines(game.dataDir() / "analytics.jsonl");
    timeScaleAtEnd = game.world().time().timeScale();
    EXPECT_EQ(Errors(game), "");
  }
  const std::vector<engine::Json> starts = events(analytics, "level_start");
  ASSERT_EQ(starts.size(), 2u) << "the level should start once more after the bust";
  for (const engine::Json& start : starts) EXPECT_EQ(start["data"]["level_name"], "03_Robbery");
  const std::vector<engine::Json> finishes = events(analytics, "level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0]["data"]["result"], "lose");
  EXPECT_FLOAT_EQ(timeScaleAtEnd, 1.0f) << "time runs again after the restart";

  // The trace: knocked out with the overlay up, then the level again (the puppet back at
  // its start, the overlay gone) about three seconds of real time later.
  double bustedAt = -1, restartedAt = -1;
  for (const engine::Json& frame : JsonLines(traces.path() / "trace.jsonl")) {
    const engine::Json& p = frame["player"];
    const double time = frame["time"].get<double>();
    if (bustedAt < 0 && p.is_object() && p["knocked_out"] == true && Visible(frame, "BustedOverlay")) bustedAt = time;
    if (bustedAt >= 0 && restartedAt < 0 && !frame["scenes"].empty() && frame["scenes"].back() != "Robbery")
      restartedAt = time;
  }
  ASSERT_GT(bustedAt, 0) << "the puppet was never busted";
  ASSERT_GT(restartedAt, 0) << "the level never restarted";
  EXPECT_GE(restartedAt - bustedAt, 3.0 - 0.05);
  EXPECT_LT(restartedAt - bustedAt, 3.5);
}

// The puppet stood in the middle of the vault guard's cone, two metres ahead of it:
// busted bare-headed, ignored with the mop head on.
class RobberyCone : public ::testing::TestWithParam<bool> {};

TEST_P(RobberyCone, APuppetInTheMiddleOfAConeIsBustedOnlyWithoutTheDisguise) {
  const bool disguised = GetParam();
  GameHarness game(level_run::LevelEntry("Robbery"));
  game::IPlayerControl* puppet = nullptr;
  ASSERT_TRUE(game.runUntil(
      [&] {
        game::PlayersManager* players = game::PlayersManager::Instance();
        puppet = players && !players->mainPlayer.empty() ? players->mainPlayer.front() : nullptr;
        return puppet && game.world().findAll<game::VisionCone>().size() == 2;
      },
      10));
  game.runSeconds(1);
  if (disguised) {
    engine::SceneObject* hair = game.find("Robbery/Hair");
    ASSERT_NE(hair, nullptr);
    hair->setActive(true);
    hair->transform().setParent(puppet->GetSocket("HeadSocket"), false);
  }
  bool knockedOut = false;
  engine::Ref<engine::SceneObject> overlay(game.find("Robbery/BustedOverlay"));
  for (int frame = 0; frame < 30 && !knockedOut; ++frame) {
    // Where the cone looks now: keep the puppet there, two metres out along its axis.
    game::VisionCone* cone = nullptr;
    for (game::VisionCone* c : game.world().findAll<game::VisionCone>())
      if (!cone || std::abs(c->transform().position().x + 1.5f) < std::abs(cone->transform().position().x + 1.5f)) cone = c;
    const engine::Vector3 at = cone->transform().position() + cone->transform().forward() * 2.0f;
    puppet->SetBodyCenter({at.x, puppet->GetBodyCenter().y, at.z});
    game.runFrames(1);
    knockedOut = overlay.get() && overlay->activeSelf();
  }
  EXPECT_EQ(knockedOut, !disguised);
}

INSTANTIATE_TEST_SUITE_P(DisguisedOrNot, RobberyCone, ::testing::Bool());

// A node's runtime instance in a guard's graph copy.
template <typename T>
T* GuardNode(GameHarness& game, const std::string& guard, const std::string& node) {
  engine::SceneObject* spawner = game.find("Robbery/" + guard);
  auto* spawn = spawner ? spawner->getComponent<game::BotSpawnActor>() : nullptr;
  if (!spawn || !spawn->graphCopy) return nullptr;
  auto* action = dynamic_cast<game::ActorAction*>(spawn->graphCopy->node(node));
  return action ? dynamic_cast<T*>(action->ActionRuntimeInstance()) : nullptr;
}

bool Entered(GameHarness& game) {
  game::PlayersManager* players = game::PlayersManager::Instance();
  return players && !players->mainPlayer.empty() && GuardNode<game::RegularBehaviour>(game, "HallGuard", "watch") &&
         GuardNode<game::RegularBehaviour>(game, "HallGuard", "watch")->Cone();
}

// The hall guard walks its three points by navigation path: legs to points 1, 2, 0, 1,
// each ended by a pause of 5.5 s (the puppet waits at its start, out of sight).
TEST(RobberyLevel, AGuardWalksItsPointsInOrderAndPausesFiveAndAHalfSecondsAtEach) {
  GameHarness game(level_run::LevelEntry("Robbery"));
  ASSERT_TRUE(game.runUntil([&] { return Entered(game); }, 10));
  auto* watch = GuardNode<game::RegularBehaviour>(game, "HallGuard", "watch");
  auto* patrol = GuardNode<game::GuardAction>(game, "HallGuard", "patrol");
  ASSERT_NE(patrol, nullptr);
  std::vector<int> legs;
  std::vector<double> pauses;
  const game::ActorAction* last = nullptr;
  double pauseStart = -1;
  const double frame = game.world().time().deltaTime();
  while (legs.size() < 4 && game.world().time().time() < 80) {
    game.runFrames(1);
    const game::ActorAction* now = watch->CurrentAction();
    if (now == last) continue;
    const double t = game.world().time().time();
    if (now == patrol) {
      legs.push_back(patrol->i);
      if (pauseStart >= 0) pauses.push_back(t - pauseStart);
    } else if (dynamic_cast<const game::RelaxAction*>(now)) {
      pauseStart = t;
      EXPECT_LT(engine::distance(watch->Cone()->transform().position(), patrol->Target()), 2.0f);
    }
    last = now;
  }
  EXPECT_EQ(legs, (std::vector<int>{1, 2, 0, 1}));
  ASSERT_EQ(pauses.size(), 3u);
  // Each of the two waits is seen done on the frame after it completes, and the change
  // back to the patrol takes one more.
  for (double pause : pauses) EXPECT_NEAR(pause, 5.5, 4 * frame);
  game::IPlayerControl* puppet = game::PlayersManager::Instance()->mainPlayer.front();
  EXPECT_FALSE(game.find("Robbery/BustedOverlay")->activeSelf()) << "the waiting puppet was never seen";
  EXPECT_LT(engine::distance(puppet->GetBodyCenter(), {0, 0.9f, -1}), 0.5f);
}

// What a guard's watch busts, given the colliders its cone reports: only a trigger of
// the main player, and only while nothing is on its head.
TEST(RobberyLevel, TheWatchBustsOnlyTheMainPlayersTriggerAndOnlyBareHeaded) {
  GameHarness game(level_run::LevelEntry("Robbery"));
  ASSERT_TRUE(game.runUntil([&] { return Entered(game); }, 10));
  game.runSeconds(0.5);
  auto* watch = GuardNode<game::RegularBehaviour>(game, "VaultGuard", "watch");
  game::PlayersManager& players = *game::PlayersManager::Instance();
  game::IPlayerControl* puppet = players.mainPlayer.front();
  ASSERT_EQ(players.enemies.size(), 2u);
  game::IPlayerControl* otherGuard = players.enemies.front();
  auto colliders = [](game::IPlayerControl* character, bool triggers) {
    std::vector<engine::Collider*> out;
    for (engine::Collider* c : character->transform().object().getComponentsInChildren<engine::Collider>())
      if (c->isTrigger() == triggers) out.push_back(c);
    return out;
  };
  engine::Ref<engine::SceneObject> overlay(game.find("Robbery/BustedOverlay"));
  auto bustedBy = [&](const std::vector<engine::Collider*>& seen) {
    watch->Watch(seen);
    game.runFrames(2);
    return overlay->activeSelf();
  };
  ASSERT_FALSE(colliders(puppet, false).empty());
  ASSERT_FALSE(colliders(otherGuard, true).empty());
  EXPECT_FALSE(bustedBy(colliders(puppet, false))) << "the puppet's solid body parts do not count";
  EXPECT_FALSE(bustedBy(colliders(otherGuard, true))) << "another character is ignored";
  engine::SceneObject& hat = game.world().createObject("Hat");
  hat.transform().setParent(puppet->GetSocket("HeadSocket"), false);
  EXPECT_FALSE(bustedBy(colliders(puppet, true))) << "something on the head: the guard looks past";
  hat.transform().setParent(nullptr, false);
  EXPECT_TRUE(bustedBy(colliders(puppet, true)));
}

// Knock-outs while the restart is under way show the overlay again and restart nothing
// more: one lost attempt, one new start.
TEST(RobberyLevel, KnockOutsDuringTheRestartRestartOnce) {
  GameHarness game(level_run::LevelEntry("Robbery"));
  ASSERT_TRUE(game.runUntil([&] { return Entered(game); }, 10));
  game::IPlayerControl* puppet = game::PlayersManager::Instance()->mainPlayer.front();
  engine::Ref<engine::SceneObject> overlay(game.find("Robbery/BustedOverlay"));
  puppet->KnockOut(1);
  game.runSeconds(1);
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_LT(game.world().time().timeScale(), 0.5f) << "time is frozen while busted";
  overlay->setActive(false);
  puppet->KnockOut(1);
  EXPECT_TRUE(overlay->activeSelf()) << "shown again";
  game.runSeconds(6);
  EXPECT_EQ(game.log().count("FlowControl: RunRestartGame"), 1u);
  const std::vector<engine::Json> analytics = JsonLines(game.dataDir() / "analytics.jsonl");
  EXPECT_EQ(events(analytics, "level_start").size(), 2u);
  EXPECT_EQ(events(analytics, "level_finish").size(), 1u);
  EXPECT_FLOAT_EQ(game.world().time().timeScale(), 1.0f);
}

// Bad content fails the level's start once, with one message naming the graph file,
// the node and the field (a headless run then exits 1); the saved data stays whole.
using level_run::BadContentCase;

class RobberyBadContent : public ::testing::TestWithParam<BadContentCase> {};

TEST_P(RobberyBadContent, TheLevelStartFailsOnceNamingTheFileTheNodeAndTheField) {
  testing_support::EditedContent content("Robbery", GetParam().edit);
  GameHarness::Options options = level_run::LevelEntry("Robbery");
  options.contentDir = content.path();
  GameHarness game(options);
  game.runSeconds(4);
  EXPECT_EQ(level_run::LinesContaining(game, GetParam().message), 1u) << GetParam().message << "\n" << Errors(game);
  EXPECT_TRUE(std::filesystem::exists(level_run::SavedPlayerFile(game)));
  EXPECT_TRUE(events(JsonLines(game.dataDir() / "analytics.jsonl"), "level_finish").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RobberyBadContent,
    ::testing::Values(
        BadContentCase{"bucket not set", [](nlohmann::json& scene) { level_run::DropBinderParameter(scene, "Bucket"); },
                       "Graphs/Robbery.json: node 'mop' (ActorRobberyReachMop), field 'Bucket': no scene object is set"},
        BadContentCase{"bucket without its trigger",
                       [](nlohmann::json& scene) {
                         testing_support::SceneObjectNamed(scene, "Bucket")["components"] = nlohmann::json::array();
                       },
                       "Graphs/Robbery.json: node 'mop' (ActorRobberyReachMop), field 'Bucket': the object 'Bucket' has no"},
        BadContentCase{"gem not carriable",
                       [](nlohmann::json& scene) {
                         nlohmann::json& components = testing_support::SceneObjectNamed(scene, "Gem")["components"];
                         components.erase(components.begin() + 2);
                       },
                       "Graphs/Robbery.json: node 'gem' (ActorRobberyGetGem), field 'Gem': the object 'Gem' has no"},
        BadContentCase{"spot without its trigger",
                       [](nlohmann::json& scene) {
                         nlohmann::json& components = testing_support::SceneObjectNamed(scene, "TNTSpot2")["components"];
                         components.erase(components.begin());
                       },
                       "field 'TNTSpot2': the object 'TNTSpot2' has no trigger collider"},
        BadContentCase{"guard without its patrol",
                       [](nlohmann::json& scene) {
                         testing_support::SceneObjectNamed(scene, "HallGuard")["components"][1]["_parameters"] =
                             nlohmann::json::array();
                       },
                       "Graphs/Guard.json: node 'patrol' (GuardAction), field 'movePoints': not a scene object"}),
    level_run::CaseName);

}  // namespace
