// The tiles level played headless from the menu on the shipped content: the win by
// staying on solid tiles while the bots fall, at several frame times and seeds; the
// restart after a long fall, which must leave the new floor's tile list whole; the
// bots counted in and going limp for good.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <map>

#include "engine/core/scene.h"
#include "engine/graph/graph.h"
#include "game/actions/actor_action.h"
#include "game/composition/bot_spawn_actor.h"
#include "game/puppet/i_body_physics.h"
#include "game/puppet/player_control.h"
#include "harness/edited_content.h"
#include "harness/temp_dir.h"
#include "level_run_support.h"
#include "tiles_level_support.h"

namespace {

using tiles_test::Script;
using tiles_test::TilesLevel;

std::vector<std::string> AnalyticsLines(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

size_t CountContaining(const std::vector<std::string>& lines, const std::string& a, const std::string& b = "") {
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
  }));
}

using level_run::LinesContaining;

bool KnockedOut(game::IPlayerControl* character) {
  auto* hub = dynamic_cast<game::PlayerControl*>(character);
  return hub && hub->devezOrizPhysics && hub->devezOrizPhysics->IsKnockedOut();
}

// Each bot's top intention, by class name, as its graph runs it.
std::map<game::IPlayerControl*, std::string> BotIntentions(testing_support::GameHarness& game) {
  std::map<game::IPlayerControl*, std::string> out;
  for (game::BotSpawnActor* spawner : game.world().findAll<game::BotSpawnActor>()) {
    auto* root = spawner->graphCopy ? dynamic_cast<game::ActorAction*>(spawner->graphCopy->node("root")) : nullptr;
    game::ActorAction* instance = root ? root->ActionRuntimeInstance() : nullptr;
    game::IPlayerControl* bot = spawner->actor ? spawner->actor->GetPlayerControl() : nullptr;
    out[bot] = instance && instance->CurrentAction() ? game::TypeKey::OfInstance(*instance->CurrentAction()).Name() : "";
  }
  return out;
}

struct RunSettings {
  float frameTime;
  uint64_t seed;
};

class TilesWinTest : public ::testing::TestWithParam<RunSettings> {};

TEST_P(TilesWinTest, ThePuppetWinsByStayingOnSolidTilesWhileTheBotsFall) {
  testing_support::GameHarness::Options options;
  options.scriptFile = Script("win-tiles.json");
  options.frameTime = GetParam().frameTime;
  options.seed = GetParam().seed;
  TilesLevel level(options);
  ASSERT_TRUE(level.Enter());
  EXPECT_EQ(level.players().enemiesCount, 3);

  const bool won = level.game->runUntil([&] { return level.Won(); }, 30);
  ASSERT_TRUE(won) << "the bots did not all fall";
  for (game::IPlayerControl* bot : level.players().enemies) EXPECT_LT(bot->GetBodyCenter().y, 0.0f);
  // The puppet is on its feet on the floor.
  EXPECT_GT(level.puppet().GetBodyCenter().y, 0.5f);
  EXPECT_FALSE(KnockedOut(&level.puppet()));
  EXPECT_EQ(level.game->log().count("FlowControl: RunRestartGame"), 0u);

  // A bot that fell below -2 stays a limp ragdoll (one caught on a tile edge may hang
  // just under the floor: it counts as fallen for the win all the same).
  level.game->runSeconds(3);
  const auto intentions = BotIntentions(*level.game);
  ASSERT_EQ(intentions.size(), level.players().enemies.size());
  size_t limp = 0;
  for (game::IPlayerControl* bot : level.players().enemies) {
    if (bot->GetBodyCenter().y >= -2.0f) continue;
    ++limp;
    EXPECT_EQ(intentions.at(bot), "DieIntention");
    EXPECT_TRUE(KnockedOut(bot));
  }
  EXPECT_GE(limp, 2u);
  EXPECT_EQ(LinesContaining(*level.game, "MakeTransition: from DieIntention"), 0u);

  // The win pop-up opens and the script presses its Next button: the run reports the
  // win and the saved data moves on to the level after Tiles.
  ASSERT_TRUE(level.game->runUntil([&] { return level.game->log().contains("FlowControl: RunNextGameStartProcess"); }, 15));
  const auto lines = AnalyticsLines(level.game->dataDir());
  ASSERT_EQ(CountContaining(lines, "\"level_finish\""), 1u);
  const std::string finish = *std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("level_finish") != std::string::npos; });
  EXPECT_NE(finish.find("\"result\":\"win\""), std::string::npos) << finish;
  EXPECT_NE(finish.find("\"progress\":100"), std::string::npos) << finish;
  EXPECT_NE(finish.find("_Tiles\""), std::string::npos) << finish;
  const auto& assets = level.data().GetLevelAssetsData();
  const auto tiles = std::find_if(assets.begin(), assets.end(), [](const auto& a) { return a->Id() == "Tiles"; });
  ASSERT_NE(tiles, assets.end());
  const std::string next = (tiles + 1 == assets.end() ? assets.front() : *(tiles + 1))->Id();
  EXPECT_EQ(level.data().GetPlayerPrefsData()->currentLevel.value_or(""), next);
  EXPECT_FALSE(level.game->log().contains("Input script: no button"));
}

INSTANTIATE_TEST_SUITE_P(FrameTimesAndSeeds, TilesWinTest,
                         ::testing::Values(RunSettings{1.0f / 60, 1}, RunSettings{1.0f / 30, 1},
                                           RunSettings{1.0f / 120, 1}, RunSettings{1.0f / 60, 5}));

TEST(TilesLevelTest, EnemiesCountCountsTheSpawnedBotsAndTheStageWaitsWhileTheyStand) {
  TilesLevel level;
  ASSERT_TRUE(level.Enter());
  const auto spawners = level.game->world().findAll<game::BotSpawnActor>();
  EXPECT_EQ(spawners.size(), 3u);
  EXPECT_EQ(level.players().enemiesCount, static_cast<int>(spawners.size()));
  EXPECT_EQ(level.players().enemies.size(), spawners.size());
  EXPECT_EQ(game::TilesCreator::tilesList.size(), 9u);
  // The head prop sits on the puppet's head.
  ASSERT_NE(level.GameMode(), nullptr);
  engine::SceneObject* hairs = level.GameMode()->Hairs.get();
  ASSERT_NE(hairs, nullptr);
  ASSERT_NE(hairs->parent(), nullptr);
  EXPECT_EQ(hairs->parent()->name(), "HeadSocket");
  // Before the first group vanishes every bot stands above the floor: no win.
  level.game->runSeconds(4);
  EXPECT_FALSE(level.Won());
  for (const auto& [bot, intention] : BotIntentions(*level.game)) EXPECT_EQ(intention, "WinIntention");
  EXPECT_FALSE(level.game->log().contains("error: "));
}

TEST(TilesLevelTest, AFallOfMoreThanThreeSecondsRestartsTheLevelOnAWholeNewFloor) {
  testing_support::GameHarness::Options options;
  options.scriptFile = Script("reset-tiles.json");
  TilesLevel level(options);
  ASSERT_TRUE(level.Enter());
  const std::vector<engine::Ref<game::Tile>> firstFloor = game::TilesCreator::tilesList;
  ASSERT_EQ(firstFloor.size(), 9u);

  // The puppet steps back onto a blinking tile, falls with it, and 3 s later the flow restarts.
  ASSERT_TRUE(level.game->runUntil([&] { return level.game->log().contains("FlowControl: RunRestartGame"); }, 15));
  EXPECT_LT(level.puppet().GetBodyCenter().y, -5.0f);
  ASSERT_TRUE(level.game->runUntil([&] { return level.InLevel(); }, 10));
  EXPECT_EQ(level.game->log().count("FlowControl: RunRestartGame"), 1u);

  const auto lines = AnalyticsLines(level.game->dataDir());
  EXPECT_EQ(CountContaining(lines, "\"level_start\"", "_Tiles\""), 2u);
  EXPECT_EQ(CountContaining(lines, "\"level_finish\"", "\"lose\""), 1u);

  // The old floor is gone; the shared list names the new floor's nine tiles, all alive
  // and solid.
  for (const auto& old : firstFloor) EXPECT_FALSE(old);
  ASSERT_EQ(game::TilesCreator::tilesList.size(), 9u);
  for (const auto& tile : game::TilesCreator::tilesList) {
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->object().scene()->name(), "Tiles");
    EXPECT_FALSE(tile->isExecuteNow);
  }
  EXPECT_EQ(level.players().enemiesCount, 3);
  // The new bots read it when their tiles collapse: the first group blinks and they run.
  level.game->runSeconds(5);
  EXPECT_FALSE(level.game->log().contains("error: "));
  EXPECT_GE(level.game->log().count("MakeTransition: from MoveToSavePosition to HoldAction"), 1u);
}

}  // namespace

namespace {

using testing_support::EditedContent;
using testing_support::SceneObjectNamed;

using level_run::BadContentCase;

class TilesBadContentTest : public ::testing::TestWithParam<BadContentCase> {};

TEST_P(TilesBadContentTest, TheLevelStartFailsOnceNamingTheFileTheNodeOrObjectAndTheField) {
  EditedContent content("Tiles", GetParam().edit);
  testing_support::GameHarness::Options options;
  options.contentDir = content.path();
  TilesLevel level(options);
  ASSERT_TRUE(level.Enter());
  level.game->runSeconds(2);
  // Nothing saved is lost: the player record is still whole.
  level_run::ExpectFailedOnceKeepingTheSave(*level.game, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TilesBadContentTest,
    ::testing::Values(
        BadContentCase{"head prop missing",
                       [](nlohmann::json& scene) {
                         SceneObjectNamed(scene, "LevelBinder")["components"][0]["_parameters"] = nlohmann::json::array();
                       },
                       "Graphs/Tiles.json: node 'mode' (ActorTilesGameMode), field 'Hairs': no scene object"},
        BadContentCase{"grid too large",
                       [](nlohmann::json& scene) { SceneObjectNamed(scene, "Floor")["components"][0]["_rows"] = 5; },
                       "Scenes/Tiles.json: object 'Floor', component 'TilesCreator', field '_rows': 5 is outside 1..3"},
        BadContentCase{"tile template without a tile",
                       [](nlohmann::json& scene) {
                         SceneObjectNamed(scene, "Floor")["components"][0]["_tilePrefab"] = "Characters/Puppet/PuppetLocators.json";
                       },
                       "Scenes/Tiles.json: object 'Floor', component 'TilesCreator', field '_tilePrefab': the template has no Tile component"}),
    level_run::CaseName);

}  // namespace
