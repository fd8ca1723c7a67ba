// The light-way level played headless from the menu on the shipped content: the win by
// walking the light path to the gem ahead of the followers, at several frame times and
// seeds; a follower taking the gem; a stumble on the tiles; a fall that loses, with the
// revive that puts the puppet back on its feet on the last solid ground and the again
// button once the countdown has run out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>

#include "engine/core/json.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/camera_controller.h"
#include "game/camera/offscreen_indicator.h"
#include "game/camera/ofscreen_indicators_control.h"
#include "game/combat/combat_controller.h"
#include "game/objects/carriable.h"
#include "harness/edited_content.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"
#include "lightway_level_support.h"

namespace {

using lightway_test::LightwayLevel;
using lightway_test::Script;
using testing_support::GameHarness;

using level_run::Errors;
using level_run::JsonLines;
using level_run::Visible;

bool Active(GameHarness& game, const std::string& path) {
  engine::SceneObject* o = game.find(path);
  return o && o->activeInHierarchy();
}

// Counts the phase hub's lose announcements.
struct LoseCounter {
  explicit LoseCounter(game::CombatController& hub) : hub(&hub) {
    hub.combatEndsLoose.subscribe(this, [this] { ++count; });
  }
  ~LoseCounter() {
    if (hub) hub->combatEndsLoose.unsubscribe(this);
  }
  engine::Ref<game::CombatController> hub;
  int count = 0;
};

class LightwayWin : public ::testing::TestWithParam<level_run::Timing> {};

TEST_P(LightwayWin, ThePuppetWalksTheLightPathToTheGemAheadOfTheFollowersAndMovesOnToTiles) {
  testing_support::TempDir traces("marionette-trace");
  LightwayLevel level(level_run::ScriptRun("win-lightway.json", GetParam(), traces.path() / "trace.jsonl"));
  ASSERT_TRUE(level.Enter());
  ASSERT_EQ(level.followers().size(), 2u);
  std::set<std::string> behaviours;
  game::IPlayerControl* carrier = nullptr;
  engine::Ref<engine::SceneObject> gem(level.game->find("Gem"));
  ASSERT_TRUE(gem);
  auto* carriable = gem->getComponent<game::Carriable>();
  const bool taken = level.game->runUntil([&] {
    for (const auto& [follower, state] : level.FollowerStates()) behaviours.insert(state.second);
    carrier = carriable->PlayerControl();
    return carrier != nullptr;
  }, 32);
  ASSERT_TRUE(taken) << "nobody reached the gem";
  EXPECT_EQ(carrier, &level.puppet()) << "a follower was first";
  // The followers trailed the puppet and learnt the way when the path unrolled.
  EXPECT_TRUE(behaviours.count("LightwayFollowMainPlayerBehaviour"));
  EXPECT_TRUE(behaviours.count("LightwayKnowsWhereToGoBehaviour"));

  // The win pop-up opens and the script presses Next: the saved data moves on to Tiles.
  ASSERT_TRUE(level.game->runUntil([&] { return level.game->log().contains("FlowControl: RunNextGameStartProcess"); }, 20));
  EXPECT_EQ(level.data().GetPlayerPrefsData()->currentLevel.value_or(""), "Tiles");
  level.game->runSeconds(1);
  EXPECT_EQ(Errors(*level.game), "");
  EXPECT_FALSE(level.game->log().contains("Input script: no button"));
  EXPECT_EQ(level.game->log().count("FlowControl: RunRestartGame"), 0u);
  EXPECT_EQ(level.game->log().count("Haptics: failure"), 0u);

  const auto analytics = JsonLines(level.game->dataDir() / "analytics.jsonl");
  level.game.reset();  // the trace is complete once the game has ended
  const auto finish = std::find_if(analytics.begin(), analytics.end(), [](const engine::Json& l) { return l["event"] == "level_finish"; });
  ASSERT_NE(finish, analytics.end());
  EXPECT_EQ((*finish)["data"]["result"], "win");
  EXPECT_EQ((*finish)["data"]["progress"], 100);
  EXPECT_EQ((*finish)["data"]["level_name"], "05_Lightway");

  // The quest bar names the race; the lose pop-up never opened.
  std::vector<std::string> quests;
  bool loseShown = false;
  for (const engine::Json& frame : JsonLines(traces.path() / "trace.jsonl")) {
    const engine::Json& p = frame["player"];
    if (!p.is_object() || frame["active_scene"] != "Lightway") continue;
    if (p["quest"].is_string() && (quests.empty() || quests.back() != p["quest"])) quests.push_back(p["quest"]);
    loseShown = loseShown || Visible(frame, "LoosePopUp");
  }
  EXPECT_EQ(quests, (std::vector<std::string>{"Reach the gem first!"}));
  EXPECT_FALSE(loseShown);
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, LightwayWin,
                         level_run::FrameTimesAndSeeds());

TEST(LightwayLevelTest, TheRaceStartsWithTheQuiffOnTheHeadAndTwoFollowersOnScreen) {
  LightwayLevel level;
  ASSERT_TRUE(level.Enter());
  engine::SceneObject* quiff = level.GameMode()->_quiff.get();
  ASSERT_NE(quiff, nullptr);
  ASSERT_NE(quiff->parent(), nullptr);
  EXPECT_EQ(quiff->parent()->name(), "HeadSocket");
  EXPECT_EQ(level.players().enemiesCount, 2);
  // Both followers are in view: no indicator shows.
  level.game->runSeconds(0.5);
  engine::SceneObject* canvas = level.game->find("Indicators");
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(canvas->childCount(), 2u);
  for (size_t i = 0; i < canvas->childCount(); ++i) EXPECT_FALSE(canvas->child(i).activeSelf());
  EXPECT_EQ(Errors(*level.game), "");
}

TEST(LightwayLevelTest, AFollowerThatTakesTheGemLosesTheLevelAtOnce) {
  LightwayLevel level;
  ASSERT_TRUE(level.Enter());
  LoseCounter loses(*level.game->world().findFirst<game::CombatController>());
  engine::SceneObject* gem = level.game->find("Gem");
  game::IPlayerControl* follower = level.followers().front();
  follower->SetRagdollActive(false);
  follower->SetBodyCenter(gem->transform().position() + engine::Vector3{0, 0.1f, -0.3f});
  follower->SetRagdollActive(true);
  ASSERT_TRUE(level.game->runUntil([&] { return gem->getComponent<game::Carriable>()->PlayerControl() != nullptr; }, 2));
  EXPECT_EQ(gem->getComponent<game::Carriable>()->PlayerControl(), follower);
  level.game->runFrames(2);
  EXPECT_EQ(loses.count, 1);
  EXPECT_TRUE(Active(*level.game, "InGameGUI/LoosePopUp"));
  EXPECT_FALSE(level.GameMode()->Completed());
}

TEST(LightwayLevelTest, AStumbleOnTheTilesEndsOneAndAHalfSecondsLater) {
  LightwayLevel level;
  ASSERT_TRUE(level.Enter());
  level.game->runSeconds(0.5);
  level.puppet().KnockOut(100);
  ASSERT_TRUE(LightwayLevel::KnockedOut(&level.puppet()));
  level.game->runSeconds(1.4);
  EXPECT_TRUE(LightwayLevel::KnockedOut(&level.puppet()));
  level.game->runSeconds(0.2);
  EXPECT_FALSE(LightwayLevel::KnockedOut(&level.puppet()));
  EXPECT_FALSE(level.GameMode()->Lost());
  EXPECT_FALSE(Active(*level.game, "InGameGUI/LoosePopUp"));
}

class LightwayLose : public ::testing::TestWithParam<float> {};

TEST_P(LightwayLose, AFallLosesOnceAndTheReviveStandsThePuppetOnTheLastTileToWalkOn) {
  testing_support::TempDir traces("marionette-trace");
  GameHarness::Options options;
  options.scriptFile = Script("lose-lightway.json");
  options.frameTime = GetParam();
  options.ads = "watched";
  options.traceFile = traces.path() / "trace.jsonl";
  LightwayLevel level(options);
  ASSERT_TRUE(level.Enter());
  LoseCounter loses(*level.game->world().findFirst<game::CombatController>());
  auto* camera = level.game->world().findFirst<game::CameraController>();
  ASSERT_TRUE(level.game->runUntil([&] { return level.GameMode()->Lost(); }, 10)) << "the puppet never fell";
  EXPECT_FALSE(camera->follow) << "the camera stops following the fall";
  // It keeps falling; the level is lost once.
  ASSERT_TRUE(level.game->runUntil([&] { return level.puppet().GetBodyCenter().y < -9; }, 5));
  EXPECT_EQ(loses.count, 1);
  EXPECT_EQ(level.game->log().count("Haptics: failure"), 1u) << "VIBRO is on by default";
  ASSERT_TRUE(level.game->runUntil([&] { return !level.GameMode()->Lost(); }, 8)) << "no revive";
  EXPECT_TRUE(camera->follow);
  // Back on its feet on the tile it fell from, and it walks on.
  level.game->runSeconds(1.5);
  const engine::Vector3 revived = level.puppet().GetBodyCenter();
  EXPECT_GT(revived.y, 0.5f);
  EXPECT_LT(std::abs(revived.x), 1.2f);
  EXPECT_NEAR(revived.z, -2.4f, 1.2f);
  EXPECT_FALSE(LightwayLevel::KnockedOut(&level.puppet()));
  ASSERT_TRUE(level.game->runUntil([&] { return level.game->world().time().unscaledTime() > 18.0; }, 8));
  const engine::Vector3 walked = level.puppet().GetBodyCenter();
  EXPECT_GT(walked.z - revived.z, 1.5f) << "the revived puppet walks on";
  EXPECT_GT(walked.y, 0.5f);
  EXPECT_EQ(loses.count, 1);
  EXPECT_EQ(level.game->log().count("FlowControl: RunRestartGame"), 0u);
  EXPECT_EQ(Errors(*level.game), "");
  level.game.reset();  // the trace is complete once the game has ended

  // The pop-up showed its countdown while the puppet was down.
  bool countdown = false;
  for (const engine::Json& frame : JsonLines(traces.path() / "trace.jsonl"))
    countdown = countdown || (Visible(frame, "LoosePopUp") && Visible(frame, "ReviveTimer") && Visible(frame, "Revive"));
  EXPECT_TRUE(countdown);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, LightwayLose, ::testing::Values(1.0f / 60, 1.0f / 120));

TEST(LightwayLevelTest, OnceTheCountdownHasRunOutOnlyAgainIsLeftAndItRestartsTheLevel) {
  GameHarness::Options options;
  options.scriptFile = Script("lose-lightway-again.json");
  LightwayLevel level(options);
  ASSERT_TRUE(level.Enter());
  ASSERT_TRUE(level.game->runUntil([&] { return Active(*level.game, "InGameGUI/LoosePopUp/Again"); }, 20));
  EXPECT_FALSE(Active(*level.game, "InGameGUI/LoosePopUp/Revive"));
  EXPECT_FALSE(Active(*level.game, "InGameGUI/LoosePopUp/NoThanks"));
  EXPECT_FALSE(Active(*level.game, "InGameGUI/LoosePopUp/ReviveTimer"));
  ASSERT_TRUE(level.game->runUntil([&] { return level.game->log().contains("FlowControl: RunRestartGame"); }, 5));
  ASSERT_TRUE(level.game->runUntil([&] { return level.InLevel() && !Active(*level.game, "InGameGUI/LoosePopUp"); }, 10));
  // A fresh race: the puppet at the start, the gem in its place, not lost.
  EXPECT_LT(engine::distance(level.puppet().GetBodyCenter(), {0, 0.9f, 0}), 1.0f);
  EXPECT_FALSE(level.GameMode()->Lost());
}

TEST(LightwayLevelTest, AFollowerOutOfViewGetsAnIndicatorAtTheScreenEdgeUntilItGoesDown) {
  LightwayLevel level;
  ASSERT_TRUE(level.Enter());
  auto* control = level.game->world().findFirst<game::OfscreenIndicatorsControl>();
  ASSERT_NE(control, nullptr);
  ASSERT_EQ(control->indicators.size(), 2u);
  game::OffscreenIndicator& far = *control->indicators[0];
  game::OffscreenIndicator& near = *control->indicators[1];
  ASSERT_EQ(far.playerControl, level.followers()[0]);
  level.game->runSeconds(0.5);
  EXPECT_FALSE(far.Shown());
  EXPECT_FALSE(near.Shown());

  // One follower is put far to the left of the puppet, out of view (it falls there).
  game::IPlayerControl* follower = level.followers()[0];
  follower->SetRagdollActive(false);
  follower->SetBodyCenter({-25, 1.0f, 2});
  follower->SetRagdollActive(true);
  level.game->runSeconds(0.3);
  ASSERT_TRUE(far.Shown());
  EXPECT_FALSE(near.Shown()) << "the other follower is still in view";
  // At the screen's left edge on the line toward the puppet.
  const engine::Rect screen{0, 0, 1280, 720};
  const engine::Rect at = far.object().getComponent<engine::RectTransform>()->screenRect();
  const engine::Vector2 centre = at.center();
  EXPECT_LT(centre.x, 60.0f);
  EXPECT_LT(centre.x, far.thisPosViewport.x);
  const float edge = std::min({centre.x - screen.x, screen.width - centre.x, centre.y - screen.y, screen.height - centre.y});
  EXPECT_LT(edge, 60.0f) << "not at the edge: " << centre.x << ", " << centre.y;
  // Turned toward the follower: the angle of the line from the puppet's screen point.
  const engine::Vector3 toward = far.intersectPos - far.thisPosViewport;
  const float angle = std::atan2(toward.y, toward.x) * 180 / 3.14159265f + (toward.y < 0 ? 360.0f : 0.0f);
  EXPECT_GT(angle, 90.0f);
  EXPECT_LT(angle, 270.0f);
  EXPECT_NEAR(far.transform().localRotation().euler().z, angle, 0.5f);
  // The distance in whole units.
  const float distance = engine::distance(follower->GetBodyTransform()->position(), level.puppet().GetBodyTransform()->position());
  EXPECT_EQ(far.textDistance->text, std::to_string(static_cast<int>(std::floor(distance))));
  EXPECT_EQ(far.currentRenderer->sprite, far._spriteAlive);

  // Knocked out: the down picture for two seconds, then gone for good.
  follower->KnockOut(100);
  level.game->runFrames(1);
  EXPECT_EQ(far.currentRenderer->sprite, far._spriteDead);
  level.game->runSeconds(1.4);  // (before the follower's own fall check puts it back on the start)
  EXPECT_TRUE(far.Shown());
  EXPECT_FALSE(far.Forgotten());
  level.game->runSeconds(0.7);
  EXPECT_FALSE(far.Shown());
  EXPECT_TRUE(far.Forgotten());
  follower->GetUp();
  level.game->runSeconds(1);
  EXPECT_FALSE(far.Shown());

  // A follower that dies takes its indicator back to the pool.
  game::IPlayerControl* other = level.followers()[1];
  other->PlayerDiedEvent.raise(other);
  level.game->runFrames(1);
  EXPECT_TRUE(near.Forgotten());
  EXPECT_FALSE(near.object().activeInHierarchy());
  EXPECT_EQ(Errors(*level.game), "");
}

}  // namespace

namespace {

// Bad content fails the level's start once, with one message naming the file, the node
// or object and the field; the saved data stays whole.
using level_run::BadContentCase;

class LightwayBadContent : public ::testing::TestWithParam<BadContentCase> {};

TEST_P(LightwayBadContent, TheLevelStartFailsOnceNamingWhatIsWrong) {
  testing_support::EditedContent content("Lightway", GetParam().edit);
  GameHarness::Options options;
  options.contentDir = content.path();
  LightwayLevel level(options);
  level.game->runSeconds(4);
  EXPECT_EQ(level_run::LinesContaining(*level.game, GetParam().message), 1u) << GetParam().message << "\n" << Errors(*level.game);
  EXPECT_TRUE(std::filesystem::exists(level_run::SavedPlayerFile(*level.game)));
  for (const engine::Json& line : JsonLines(level.game->dataDir() / "analytics.jsonl")) EXPECT_NE(line["event"], "level_finish");
}

nlohmann::json& Components(nlohmann::json& scene, const std::string& object) {
  return testing_support::SceneObjectNamed(scene, object)["components"];
}

void EraseComponent(nlohmann::json& scene, const std::string& object, const std::string& type) {
  nlohmann::json& components = Components(scene, object);
  for (auto it = components.begin(); it != components.end(); ++it)
    if ((*it)["type"] == type) {
      components.erase(it);
      return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LightwayBadContent,
    ::testing::Values(
        BadContentCase{"gem not carriable", [](nlohmann::json& scene) { EraseComponent(scene, "Gem", "Carriable"); },
                       "Graphs/Lightway.json: node 'mode' (ActorLightwayGameMode), field 'gem': the object 'Gem' has no"},
        BadContentCase{"quiff not set",
                       [](nlohmann::json& scene) {
                         nlohmann::json& parameters = Components(scene, "LevelBinder")[0]["_parameters"];
                         parameters.erase(parameters.begin());
                       },
                       "Graphs/Lightway.json: node 'mode' (ActorLightwayGameMode), field '_quiff': no scene object is set"},
        BadContentCase{"no race control",
                       [](nlohmann::json& scene) { EraseComponent(scene, "Race", "LightwaySceneControl"); },
                       "FlowControl: cannot load scene 'Lightway': scene 'Lightway' failed to build:\n"
                       "  LightwaySceneControl (found in the hierarchy): no LightwaySceneControl in the hierarchy"}),
    level_run::CaseName);

}  // namespace
