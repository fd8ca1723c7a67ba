// The SDK settings file of the content folder and the `--ads` override.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/content_error.h"
#include "engine/core/world.h"
#include "engine/sdk/sdk_services.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/sdk/stand_in_ad_network.h"
#include "harness/temp_dir.h"

namespace {

// Checks how SDK settings are read from Settings/sdk.json, what replaces a missing file, how bad
// values are refused, and how the ad mode option wins over the file. Most tests write a file into
// a temporary content folder and load it directly. The install test goes through a world's
// services, so that file, option and ad network are checked together. This key has 86 characters
// because a short one is refused.
const std::string kKey(86, 'k');

TEST(SdkSettings, ReadsEveryValueFromTheContentFolder) {
  testing_support::TempDir content;
  // The mode, load delay and reachability differ from the defaults checked in the next test, so a
  // field that was skipped would show. The two unit ids use different letter cases, and both must
  // be kept as written.
  content.write("Settings/sdk.json", R"({"adSdkKey": ")" + kKey + R"(",
    "interstitialAdUnitId": "0123456789abcdef", "rewardAdUnitId": "FEDCBA9876543210",
    "ads": {"mode": "canceled", "loadDelay": 0.25, "displayDelay": 0.1, "watchDuration": 2,
            "cancelDelay": 0.5, "clicks": true, "failsToDisplay": true, "rewardLabel": "coins", "rewardAmount": 5},
    "networkReachable": false, "socialSdkInitialises": false})");
  const engine::SdkSettings s = engine::loadSdkSettings(content.path());
  EXPECT_EQ(s.adSdkKey, kKey);
  EXPECT_EQ(s.interstitialAdUnitId, "0123456789abcdef");
  EXPECT_EQ(s.rewardAdUnitId, "FEDCBA9876543210");
  EXPECT_EQ(s.ads.mode, engine::AdMode::Canceled);
  EXPECT_DOUBLE_EQ(s.ads.loadDelay, 0.25);
  EXPECT_DOUBLE_EQ(s.ads.displayDelay, 0.1);
  EXPECT_DOUBLE_EQ(s.ads.watchDuration, 2);
  EXPECT_DOUBLE_EQ(s.ads.cancelDelay, 0.5);
  EXPECT_TRUE(s.ads.clicks);
  EXPECT_TRUE(s.ads.failsToDisplay);
  EXPECT_EQ(s.ads.rewardLabel, "coins");
  EXPECT_EQ(s.ads.rewardAmount, 5);
  EXPECT_FALSE(s.networkReachable);
  EXPECT_FALSE(s.socialSdkInitialises);
}

TEST(SdkSettings, MissingFileGivesTheDefaults) {
  testing_support::TempDir content;
  // No file is a normal case that yields defaults, unlike a file that is present but malformed.
  const engine::SdkSettings s = engine::loadSdkSettings(content.path());
  EXPECT_EQ(s.adSdkKey, "");
  EXPECT_EQ(s.ads.mode, engine::AdMode::Watched);
  EXPECT_DOUBLE_EQ(s.ads.loadDelay, 0.5);
  EXPECT_TRUE(s.networkReachable);
}

TEST(SdkSettings, WrongShapesAreContentErrorsNamingTheField) {
  struct Case {
    std::string json;
    std::string field;
  };
  // Several cases are near misses: an id of the right length ending in the non-hex letter g, an id
  // one character too long, and a number where a boolean is needed. The last text is cut off
  // before a value, so the message is searched for "malformed" and not for a field.
  const Case cases[] = {
      {R"({"adSdkKey": "short"})", "adSdkKey"},
      {R"({"interstitialAdUnitId": "0123456789abcdeg"})", "interstitialAdUnitId"},
      {R"({"rewardAdUnitId": "0123456789abcdef0"})", "rewardAdUnitId"},
      {R"({"ads": {"mode": "sometimes"}})", "ads.mode"},
      {R"({"ads": {"loadDelay": -1}})", "ads.loadDelay"},
      {R"({"ads": {"clicks": 1}})", "ads.clicks"},
      {R"({"networkReachable": "yes"})", "networkReachable"},
      {R"({"adSdkKey": )", "malformed"},
  };
  for (const Case& c : cases) {
    testing_support::TempDir content;
    content.write("Settings/sdk.json", c.json);
    try {
      engine::loadSdkSettings(content.path());
      // ADD_FAILURE records the problem without leaving the test, so the remaining cases still
      // run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const engine::ContentError& ex) {
      const std::string message = ex.what();
      EXPECT_NE(message.find("Settings/sdk.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
  }
}

TEST(SdkSettings, AdsOptionOverridesTheFileAndInstallingTwiceKeepsTheFirst) {
  testing_support::TempDir content, data;
  content.write("Settings/sdk.json", R"({"ads": {"mode": "canceled", "loadDelay": 0.25}})");
  engine::World world(engine::WorldSettings{content.path(), data.path()});
  // The option replaces only the mode. The load delay of 0.25 still comes from the file.
  engine::SdkServices& sdk = engine::SdkServices::install(world, engine::parseAdMode("not_available"));
  auto* ads = dynamic_cast<engine::StandInAdNetwork*>(&sdk.ads());
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->script().mode, engine::AdMode::NotAvailable);
  EXPECT_DOUBLE_EQ(ads->script().loadDelay, 0.25);
  EXPECT_EQ(&engine::SdkServices::of(world), &sdk);
  // A second install with another mode must hand back the same object.
  EXPECT_EQ(&engine::SdkServices::install(world, engine::AdMode::Watched), &sdk);
}

TEST(SdkSettings, AdModeNamesRoundTrip) {
  for (auto mode : {engine::AdMode::Watched, engine::AdMode::NotAvailable, engine::AdMode::Canceled})
    EXPECT_EQ(engine::parseAdMode(engine::adModeName(mode)), mode);
  // Names must match exactly: the spelling with a double l is refused, and so is an empty name.
  EXPECT_EQ(engine::parseAdMode("cancelled"), std::nullopt);
  EXPECT_EQ(engine::parseAdMode(""), std::nullopt);
}

}  // namespace
