// The analytics reports as they land in analytics.jsonl: exact JSON, the values read
// at the moment of the report, flush after the progress events, and the social SDK
// start-up.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/sdk/stand_in_social_sdk.h"
#include "game/composition/level_timer.h"
#include "game/composition/stage_timer.h"
#include "game/services/level_finish_event.h"
#include "game/services/stage_start_event.h"
#include "services_fixture.h"

namespace {

using game::AnalyticsController;
using game::VideoAdCallbackResult;
using game::VideoAdLoadResult;
using game::VideoAdPlacement;
using game::VideoAdType;
using services_test::Rig;

// Builds the expected line as compact text. The data goes in unquoted and unescaped, so callers
// pass a complete JSON object, and the comparison then covers key order and spacing as well as
// values.
std::string line(const std::string& event, const std::string& data) {
  return "{\"event\":\"" + event + "\",\"data\":" + data + "}";
}

// Progress comes from the fixture as 2 * 100 / 4 = 50, and the level name joins the digits of
// "Level 7" with the id "Noir" to give "7_Noir".
TEST(AnalyticsReports, LevelFinishOnAWinWithHalfTheStagesDone) {
  Rig rig;
  rig.gameData.player->level_number = 3;
  rig.gameData.player->level_loop = 1;
  rig.gameData.player->level_count = 5;
  rig.gameData.setLevel("Level 7", "Noir");
  rig.gameData.numStages = 4;
  rig.gameData.stageIndex = 2;
  game::LevelTimer timer;
  // The report is expected to hold 15 for this value, which is 75 less one full minute.
  timer.SetTimer(75.0f);  // 75 seconds after the level start
  rig.analytics->LevelFinish(game::LevelFinishReason::win, timer);
  EXPECT_EQ(rig.lines(),
            std::vector<std::string>{line(
                "level_finish",
                R"({"level_number":3,"level_name":"7_Noir","level_loop":1,"level_count":5,"result":"win","time":15,)"
                R"("progress":50,"level_diff":"default","level_random":0,"level_type":"normal","game_mode":"classic",)"
                R"("continue":0})")});
  EXPECT_EQ(rig.flushes(), 1);
}

// The level fields not set here come from the Rig's defaults, hence level number 1 and
// "01_Level1". The stage number counts from one, so index 1 is reported as 2, while stage_count is
// passed through as 6. Each of the four reports flushes once, the tutorial step included.
TEST(AnalyticsReports, ProgressEventsCarryTheirFieldsInOrderAndAreFlushed) {
  Rig rig;
  rig.gameData.player->level_count = 2;
  rig.gameData.player->stage_count = 6;
  rig.gameData.numStages = 3;
  rig.gameData.stageIndex = 1;
  rig.gameData.stageName = "ActorTempleFirstLever";
  rig.analytics->LevelStart();
  rig.analytics->StageStart();
  game::StageTimer stageTimer;
  // The fraction is cut off, not rounded: 42.9 is reported as 42.
  stageTimer.SetTimer(42.9f);
  rig.analytics->StageFinished(stageTimer, game::StageFinishedReason::skip);
  rig.analytics->TutorialPassed("02_drag");
  const std::string level =
      R"("level_number":1,"level_name":"01_Level1","level_loop":1,"level_count":2,"level_diff":"default",)"
      R"("level_random":0,"level_type":"normal","game_mode":"classic")";
  EXPECT_EQ(rig.lines(),
            (std::vector<std::string>{
                line("level_start", "{" + level + "}"),
                line("stage_start", "{" + level + R"(,"stage_number":2,"stage_name":"actor_temple_first_lever","stage_count":6})"),
                line("stage_finish", "{" + level +
                                         R"(,"stage_number":2,"stage_name":"actor_temple_first_lever","stage_count":6,)"
                                         R"("result":"skip","time":42})"),
                line("tutorial", R"({"step_name":"02_drag"})"),
            }));
  EXPECT_EQ(rig.flushes(), 4);
}

// The connection value is read for each report: it turns from true to false between the two calls
// although no frame runs. The lines can be read back from the file even though the flush count
// stays at 0.
TEST(AnalyticsReports, AdvertisementEventsAreNotFlushedAndCarryTheConnection) {
  Rig rig;
  rig.analytics->VideoAdsAvailable(VideoAdType::interstitial, VideoAdPlacement::next_level, VideoAdLoadResult::not_available);
  // The cast is to a reference, so a different reachability type would throw here and fail the
  // test.
  dynamic_cast<engine::StandInReachability&>(rig.sdk->reachability()).setReachable(false);
  rig.analytics->VideoAdsStarted(VideoAdType::rewarded, VideoAdPlacement::hint, VideoAdLoadResult::start);
  EXPECT_EQ(rig.lines(),
            (std::vector<std::string>{
                line("video_ads_available",
                     R"({"ad_type":"interstitial","placement":"next_level","result":"not_available","connection":true})"),
                line("video_ads_started", R"({"ad_type":"rewarded","placement":"hint","result":"start","connection":false})"),
            }));
  EXPECT_EQ(rig.flushes(), 0);
}

// Unlike the stage events, the watch report carries the raw index, so the first stage is 0 and not
// 1. For an interstitial the stage is left out on purpose: -1 and an empty name are expected
// although the game data still holds a stage name.
TEST(AnalyticsReports, WatchReportsStageIndexForRewardedAndMinusOneForInterstitial) {
  Rig rig;
  rig.gameData.stageIndex = 0;
  rig.gameData.stageName = "ActorTutorialMove";
  rig.analytics->VideoAdsWatch(VideoAdType::rewarded, VideoAdPlacement::hint, VideoAdCallbackResult::watched);
  rig.analytics->VideoAdsWatch(VideoAdType::interstitial, VideoAdPlacement::loose, VideoAdCallbackResult::clicked);
  // The key order differs from the level events: level_count and level_diff come before
  // level_loop, and there is no game_mode. The shared text of the other tests can't be reused
  // here.
  const std::string level =
      R"("level_number":1,"level_name":"01_Level1","level_count":0,"level_diff":"default","level_loop":1,)"
      R"("level_random":0,"level_type":"normal")";
  EXPECT_EQ(rig.lines(),
            (std::vector<std::string>{
                line("video_ads_watch", R"({"ad_type":"rewarded","placement":"hint","result":"watched","connection":true,)" +
                                            level + R"(,"stage_number":0,"stage_name":"actor_tutorial_move"})"),
                line("video_ads_watch", R"({"ad_type":"interstitial","placement":"loose","result":"clicked","connection":true,)" +
                                            level + R"(,"stage_number":-1,"stage_name":""})"),
            }));
}

// The same controller reports twice while the player record and the level asset change in between,
// so a value cached at start-up or at the first report would show in the second line.
TEST(AnalyticsReports, ValuesAreReadAtTheMomentOfTheReport) {
  Rig rig;
  // Without digits in the asset name the prefix falls back to 99. The digit in the id "Level1" is
  // not considered.
  rig.gameData.setLevel("Tutorial", "Level1");  // no digit in the asset name
  rig.analytics->LevelStart();
  rig.gameData.player->level_number = 9;
  // Only the first run of digits counts: "Level12b3" gives 12, and the 3 after the letter is
  // ignored.
  rig.gameData.setLevel("Level12b3", "Tiles");
  rig.analytics->LevelStart();
  const auto lines = rig.lines();
  // Stops the test before the indexing below if a line is absent.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(engine::Json::parse(lines[0])["data"]["level_name"], "99_Level1");
  EXPECT_EQ(engine::Json::parse(lines[1])["data"]["level_name"], "12_Tiles");
  EXPECT_EQ(engine::Json::parse(lines[1])["data"]["level_number"], 9);
}

// The digits are kept as text, so "007" keeps its zeros. An empty asset name with an empty id
// still gives "99_", with the separator in place.
TEST(AnalyticsNames, LevelNameIsTheFirstRunOfDigitsThenTheId) {
  const std::tuple<std::string, std::string, std::string> table[] = {
      {"Level 7", "Noir", "7_Noir"},         {"Level01_Level1", "Level1", "01_Level1"},
      {"Tutorial", "Level1", "99_Level1"},   {"L12a34", "X", "12_X"},
      {"007", "Bond", "007_Bond"},           {"", "", "99_"},
  };
  for (const auto& [asset, id, expected] : table) EXPECT_EQ(AnalyticsController::LevelNameOf(asset, id), expected) << asset;
}

// A run of capitals stays together as one word: "HTTPServer" breaks before the S that begins
// "Server", and "ActorAIGuard" breaks before "AI" and before "Guard". An underscore already in the
// name is not doubled, and an empty name stays empty.
TEST(AnalyticsNames, StageNameIsSnakeCase) {
  const std::pair<std::string, std::string> table[] = {
      {"ActorTempleFirstLever", "actor_temple_first_lever"},
      {"HTTPServer", "http_server"},
      {"ActorAIGuard", "actor_ai_guard"},
      {"lowerStart", "lower_start"},
      {"ABC", "abc"},
      {"Level1Step", "level1step"},  // only a lower-case letter before a capital splits
      {"Already_Split", "already_split"},
      {"", ""},
  };
  for (const auto& [name, expected] : table) EXPECT_EQ(AnalyticsController::StageNameOf(name), expected) << name;
}

// The two records start differently. A finish record has empty texts until it is filled in, while
// a stage record already holds "default", "normal" and "classic". "continue" is a C++ keyword, so
// the JSON key cannot be the name of a member.
TEST(AnalyticsRecords, JsonIsCompactWithTheContinueKeyAndEscapedTexts) {
  game::LevelFinishEvent finish;
  EXPECT_EQ(finish.JSON(),
            R"({"level_number":0,"level_name":"","level_loop":0,"level_count":0,"result":"","time":0,"progress":0,)"
            R"("level_diff":"","level_random":0,"level_type":"","game_mode":"","continue":0})");
  game::StageStartEvent stage;  // the level-start defaults come first
  // The quotes inside the name must come out with a backslash, or the line would no longer parse
  // as JSON.
  stage.level_name = "7_\"Quote\"";
  EXPECT_EQ(stage.JSON(),
            R"({"level_number":0,"level_name":"7_\"Quote\"","level_loop":0,"level_count":0,"level_diff":"default",)"
            R"("level_random":0,"level_type":"normal","game_mode":"classic","stage_number":0,"stage_name":"","stage_count":0})");
}

TEST(AnalyticsSocialStartUp, InitialisesThenActivatesOrWritesThatItFailed) {
  for (bool initialises : {true, false}) {
    Rig rig;
    // Ownership passes to the SDK services on the next line. The raw pointer is kept for reading
    // the counters and driving the callbacks, and is used only while the Rig lives.
    auto* social = new engine::StandInSocialSdk(initialises);
    rig.sdk->setSocial(std::unique_ptr<engine::ISocialSdk>(social));
    // Capturing begins after the Rig is built, so messages from its own start-up cannot satisfy or
    // spoil the check below.
    engine::ScopedLogCapture capture;
    auto& controller = rig.world.createObject("Analytics").addComponent<AnalyticsController>();
    (void)controller;
    // No frame has run yet, so initialisation has to happen while the component is being added.
    EXPECT_EQ(social->initializeCalls(), 1);
    EXPECT_EQ(social->activations(), initialises ? 1 : 0);
    EXPECT_EQ(capture->contains("AnalyticsController: the social SDK failed to initialise"), !initialises);
    // The SDK hides and shows the game through the time scale.
    social->requestGameShown(false);
    // Checked in both passes, so the time scale has to follow the SDK's request even when
    // initialisation failed, and at once, without a frame in between.
    EXPECT_EQ(rig.world.time().timeScale(), 0.0f);
    social->requestGameShown(true);
    EXPECT_EQ(rig.world.time().timeScale(), 1.0f);
  }
}

// The flag is set before the component is added because the controller decides during addComponent
// whether to initialise. Activation is still expected once.
TEST(AnalyticsSocialStartUp, AnAlreadyInitialisedSdkIsOnlyToldTheAppWasActivated) {
  Rig rig;
  auto* social = new engine::StandInSocialSdk(true);
  social->setInitialized(true);
  rig.sdk->setSocial(std::unique_ptr<engine::ISocialSdk>(social));
  rig.world.createObject("Analytics").addComponent<AnalyticsController>();
  EXPECT_EQ(social->initializeCalls(), 0);
  EXPECT_EQ(social->activations(), 1);
}

}  // namespace
