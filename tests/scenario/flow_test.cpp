// The game flow, played headless on the shipped content: from the menu into the first
// level, and the ordering rules of next level, restart, skip and leave.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/scene_manager.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "game/composition/flow_control.h"
#include "game/composition/i_time_control.h"
#include "game/composition/level_timer.h"
#include "game/composition/stage_timer.h"
#include "game/composition/players_manager.h"
#include "game/data/i_game_data_control.h"
#include "game/data/level_asset.h"
#include "game/data/player_prefs_data.h"
#include "harness/game_harness.h"

namespace {

using testing_support::GameHarness;

std::filesystem::path script(const char* name) { return testing_support::shippedContent() / "Scripts" / name; }

// One string per event, in the order written. A missing file gives an empty list, so a check for
// zero events also passes when nothing was ever written.
std::vector<std::string> analyticsLines(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / "analytics.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts lines, not occurrences: an event holding the text twice still counts once.
size_t countContaining(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// Compared with == against loadedScenes(), so the order matters as well as the names.
const std::vector<std::string> kLevelScenes = {"LoadingScene", "CombatScene", "InGameGUI", "Level1"};

// Each test gets its own game and an empty data folder, with the script that presses Play queued
// up. No frames run until the test asks for them, so a test can still look at the menu first.
class FlowTest : public ::testing::Test {
 protected:
  FlowTest() {
    GameHarness::Options options;
    options.scriptFile = script("menu-to-level.json");
    game = std::make_unique<GameHarness>(options);
  }
  game::FlowControl& flow() { return engine::ProjectContext::of(game->world())->resolve<game::FlowControl>(); }
  game::IGameDataControl& data() { return engine::ProjectContext::of(game->world())->resolve<game::IGameDataControl>(); }
  // The scene list alone is not enough: the flow can still be busy with all four scenes in, and a
  // request made while gameRunProcess is set is ignored. Tests wait for both before they call the
  // flow again.
  bool inLevel() { return game->loadedScenes() == kLevelScenes && !flow().gameRunProcess; }
  bool playLevel1() { return game->runUntil([&] { return inLevel(); }, 10); }

  std::unique_ptr<GameHarness> game;
};

TEST_F(FlowTest, PlayFromTheMenuReachesTheFirstLevel) {
  EXPECT_EQ(game->loadedScenes(), std::vector<std::string>{"MainMenu"});
  ASSERT_TRUE(playLevel1());
  EXPECT_EQ(game->world().activeScene()->name(), "Level1");
  EXPECT_TRUE(game->log().contains("FlowControl: RunGameStartProcess"));
  EXPECT_TRUE(game->world().findObject("Level1/PlayerSpawn"));
  ASSERT_NE(game::PlayersManager::Instance(), nullptr);
  EXPECT_EQ(game::PlayersManager::Instance()->mainPlayer.size(), 1u);
  // The loading screen is gone once the level is in.
  EXPECT_FALSE(game->world().findObject("LoadingScene/LoadingCanvas/Screen")->activeSelf());

  const auto lines = analyticsLines(game->dataDir());
  ASSERT_EQ(countContaining(lines, "\"level_start\""), 1u);
  // The count asserted above guarantees that find_if finds a line, so the index is in range. The
  // whole line is compared, so the order of the keys matters as much as their values.
  EXPECT_EQ(lines[static_cast<size_t>(std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
                                       return l.find("level_start") != std::string::npos;
                                     }) - lines.begin())],
            R"({"event":"level_start","data":{"level_number":1,"level_name":"01_Level1","level_loop":1,"level_count":1,"level_diff":"default","level_random":0,"level_type":"normal","game_mode":"classic"}})");
  EXPECT_TRUE(std::filesystem::exists(game->dataDir() / "GameData/Data/PlayerPrefsData/PlayerPrefsData.json"));
  EXPECT_FALSE(game->log().contains("error: "));
}

TEST_F(FlowTest, WinningEarlyGoesOnWithoutAnAdvertisementAndAMissingSceneReturnsToTheMenu) {
  ASSERT_TRUE(playLevel1());
  // Guards the premise: below 2 a win goes on without an advertisement, and the next test sets
  // exactly 2 to get one.
  ASSERT_LT(data().GetPlayerPrefsData()->level_number, 2);
  // The next level's scene is missing (its asset, loaded in memory, is pointed elsewhere).
  std::shared_ptr<game::LevelAsset> next = data().GetLevelAssetsData().at(1);
  // The asset is shared with the game's own list, so the flow sees this change. Only the last part
  // of the path is the scene's name, hence 'NoSuchTemple' in the log line checked below.
  next->_scenePath = "Levels/NoSuchTemple";
  flow().RunNextGameStartProcess();
  flow().RunNextGameStartProcess();  // a second request while busy is ignored
  EXPECT_EQ(game->log().count("FlowControl: RunNextGameStartProcess"), 1u);
  // The flow says so and goes back to the menu.
  ASSERT_TRUE(game->runUntil([&] { return game->loadedScenes() == std::vector<std::string>{"MainMenu"} && !flow().gameRunProcess; }, 10));
  EXPECT_TRUE(game->log().contains("FlowControl: cannot load scene 'NoSuchTemple'"));
  const auto lines = analyticsLines(game->dataDir());
  // The win is recorded although the next scene could not be loaded, and only once despite the two
  // requests.
  EXPECT_EQ(countContaining(lines, "\"level_finish\""), 1u);
  EXPECT_EQ(countContaining(lines, "\"result\":\"win\""), 1u);
  EXPECT_EQ(countContaining(lines, "video_ads_available"), 0u);
  // The current level has already moved on, so the failed load does not undo the progress.
  EXPECT_EQ(data().GetCurrentLevelAsset()->Id(), "Temple");
}

TEST_F(FlowTest, WinningFromTheThirdLevelOnShowsTheInterstitialFirst) {
  ASSERT_TRUE(playLevel1());
  data().GetPlayerPrefsData()->level_number = 2;
  flow().RunNextGameStartProcess();
  // Read before another frame runs: both advertisement events must be written inside the request
  // itself.
  const auto atRequest = analyticsLines(game->dataDir());
  EXPECT_EQ(countContaining(atRequest, R"("ad_type":"interstitial","placement":"next_level")"), 2u);  // available, started
  // The scenes stay until the advertisement reports back.
  game->runSeconds(0.1);
  EXPECT_EQ(game->loadedScenes(), kLevelScenes);
  ASSERT_TRUE(game->runUntil([&] { return !flow().gameRunProcess; }, 10));
  EXPECT_EQ(countContaining(analyticsLines(game->dataDir()), R"("video_ads_watch")"), 1u);
}

TEST_F(FlowTest, EverySecondFailureInARowShowsTheInterstitial) {
  ASSERT_TRUE(playLevel1());
  // Reads the log file afresh on each call, so the counts before and after a request can be
  // compared.
  auto adsFor = [&](const char* placement) {
    return countContaining(analyticsLines(game->dataDir()), std::string("\"placement\":\"") + placement + "\"");
  };
  // Nothing in the test advances this timer; the same one serves all three restarts.
  game::LevelTimer timer;
  flow().RunRestartGame(timer);  // first failure: at once
  EXPECT_EQ(adsFor("loose"), 0u);
  ASSERT_TRUE(playLevel1());
  flow().RunRestartGame(timer);  // second: the interstitial first, and the count starts again
  // At least one, not exactly one, because a single advertisement writes several events with its
  // placement.
  EXPECT_GE(adsFor("loose"), 1u);
  EXPECT_EQ(data().NumFailsInARow(), 0);
  ASSERT_TRUE(game->runUntil([&] { return inLevel(); }, 10));
  // Taken once the level is back, when the second failure's advertisement is over, so an unchanged
  // count means the third added nothing. The failures in a row run 1 (no advertisement), 2
  // (advertisement, back to 0), 1 (none).
  const size_t before = adsFor("loose");
  flow().RunRestartGame(timer);  // third: at once again
  EXPECT_EQ(adsFor("loose"), before);
  ASSERT_TRUE(playLevel1());
  EXPECT_EQ(game->log().count("FlowControl: RunRestartGame"), 3u);
  EXPECT_EQ(countContaining(analyticsLines(game->dataDir()), "\"result\":\"lose\""), 3u);
}

TEST_F(FlowTest, SkipNeverShowsAnAdvertisementAndLeavingReturnsToTheMenu) {
  ASSERT_TRUE(playLevel1());
  // Well above the 2 from which a win shows an advertisement, so its absence can only come from
  // skipping.
  data().GetPlayerPrefsData()->level_number = 5;
  flow().RunSkipGameStartProcess();
  // Skipping runs through the next-level routine, which is why that routine's log line appears.
  EXPECT_EQ(game->log().count("FlowControl: RunNextGameStartProcess"), 1u);
  ASSERT_TRUE(game->runUntil([&] { return !flow().gameRunProcess; }, 10));
  // The bare prefix matches the available, started and watch events alike.
  EXPECT_EQ(countContaining(analyticsLines(game->dataDir()), "video_ads"), 0u);
  EXPECT_EQ(countContaining(analyticsLines(game->dataDir()), "\"result\":\"skip\""), 1u);
  // The skip went on into the next level; leave it for the menu.
  EXPECT_EQ(game->world().activeScene()->name(), "Temple");
  flow().RunGameOverProcess();
  ASSERT_TRUE(game->runUntil([&] { return game->loadedScenes() == std::vector<std::string>{"MainMenu"} && !flow().gameRunProcess; }, 10));

  // Back into a level from the menu, then leave it.
  data().SetCurrentLevelAsset(data().GetLevelAssetsData().front());
  flow().RunGameStartProcess();
  ASSERT_TRUE(playLevel1());
  flow().RunGameOverProcess();
  EXPECT_TRUE(game->log().contains("FlowControl: RunGameOverProcess"));
  ASSERT_TRUE(game->runUntil([&] { return game->loadedScenes() == std::vector<std::string>{"MainMenu"} && !flow().gameRunProcess; }, 10));
  // One from Temple and one from Level1.
  EXPECT_EQ(countContaining(analyticsLines(game->dataDir()), "\"result\":\"leave\""), 2u);
}

TEST_F(FlowTest, NextLevelAndRestartEachFinishLoadingOnceAndStartFreshTimers) {
  // The level list wraps around: from its last level the next one is the first level.
  const std::vector<std::function<void()>> routines = {
      [&] {
        data().SetCurrentLevelAsset(data().GetLevelAssetsData().back());
        flow().RunNextGameStartProcess();
      },
      [&] { flow().RunRestartGame(game::LevelTimer{}); },
  };
  ASSERT_TRUE(playLevel1());
  auto& time = engine::ProjectContext::of(game->world())->resolve<game::ITimeControl>();
  int finished = 0;
  flow().FinishLoading.subscribe(this, [&] { ++finished; });
  for (size_t i = 0; i < routines.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "next level" : "restart");
    // Lets the old timers pass 0.5 s, so a fresh one below 0.1 s cannot be mistaken for them.
    game->runSeconds(1);
    // Holding the old timers keeps them alive, so a new timer cannot reuse their address and the
    // pointer comparisons below stay meaningful.
    const std::shared_ptr<game::LevelTimer> level = time.GetTimeFromStart();
    const std::shared_ptr<game::StageTimer> stage = time.GetStageTimeFromStart();
    ASSERT_GT(level->Timer(), 0.5f);
    // Cleared for each routine, so the check for 1 counts that routine's load alone.
    finished = 0;
    routines[i]();
    ASSERT_TRUE(playLevel1());
    EXPECT_EQ(game->world().activeScene()->name(), "Level1");
    EXPECT_EQ(finished, 1);
    EXPECT_NE(time.GetTimeFromStart(), level);
    EXPECT_NE(time.GetStageTimeFromStart(), stage);
    EXPECT_LT(time.GetTimeFromStart()->Timer(), 0.1f);
  }
  // The callback refers to the local counter, while the game lives on until the fixture is
  // destroyed; a later event would write to a dead variable.
  flow().FinishLoading.unsubscribe(this);
}

TEST(FlowFailure, AFailedSaveOnPlayReleasesTheFlowAndIsLogged) {
  GameHarness game;
  game.runFrames(2);
  auto& flow = engine::ProjectContext::of(game.world())->resolve<game::FlowControl>();
  // The player record's folder replaced by a file: every save of the record fails.
  const auto folder = game.dataDir() / "GameData/Data/PlayerPrefsData";
  const auto aside = game.dataDir() / "PlayerPrefsData.saved";
  // Throws if the folder does not exist, so the game must have created the record by now.
  std::filesystem::rename(folder, aside);
  // The temporary stream closes at the end of the statement, so the file is in place before Play
  // is pressed.
  std::ofstream(folder) << "not a folder";
  flow.RunGameStartProcess();
  // Checked without running a frame: the failure is handled inside the call. A flag left set would
  // make the second Play below be ignored.
  EXPECT_FALSE(flow.gameRunProcess);
  EXPECT_TRUE(game.log().contains("FlowControl: RunGameStartProcess failed: cannot create a temporary file for"));
  // Once saving works again, Play works at once.
  std::filesystem::remove(folder);
  std::filesystem::rename(aside, folder);
  flow.RunGameStartProcess();
  EXPECT_TRUE(game.runUntil([&] { return game.loadedScenes() == kLevelScenes && !flow.gameRunProcess; }, 10));
}

}  // namespace

namespace {

TEST(EscapeKey, LeavesTheLevelForTheMenu) {
  GameHarness::Options options;
  options.scriptFile = script("escape-to-menu.json");
  GameHarness game(options);
  // A fixed run, not a wait: the 7 s must cover entering the level, the key press and the way back
  // to the menu.
  game.runSeconds(7);
  EXPECT_TRUE(game.log().contains("FlowControl: RunGameOverProcess"));
  EXPECT_EQ(game.loadedScenes(), std::vector<std::string>{"MainMenu"});
}

}  // namespace

#include "game/services/attribution_sdk.h"

namespace {

TEST(ProjectServices, TheAttributionSdkStartsInsideACopyOfItsTemplate) {
  testing_support::GameHarness game;
  auto& sdk = engine::ProjectContext::of(game.world())->resolve<game::AttributionSdk>();
  // No frame has been run by the test, so the service must have started while the game was
  // booting.
  EXPECT_TRUE(sdk.Started());
  // The suffix shows that the running object is an instance and not the template itself.
  EXPECT_EQ(sdk.object().name(), "AttributionSdk(Clone)");
  EXPECT_EQ(game.log().count("AttributionSdk: started (stand-in, nothing is sent)"), 1u);
}

}  // namespace
