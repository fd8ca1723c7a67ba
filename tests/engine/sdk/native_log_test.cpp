// The desktop native log, the platform back end and the haptics stand-in.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/sdk/desktop_native_log.h"
#include "engine/sdk/native_log.h"
#include "engine/sdk/stand_in_haptics.h"
#include "engine/sdk/stand_in_social_sdk.h"

namespace {

// Checks the desktop side of three platform services: the native log, haptics and the social SDK.
// The log and haptics tests capture the engine's log and compare its entries, since a log line is
// the visible result there. The social test records the callbacks it receives instead.
TEST(NativeLog, DesktopWritesTagAndMessageAsOneLineErrorsAsErrors) {
  engine::ScopedLogCapture capture;
  engine::DesktopNativeLog log;
  log.callStatic("com.example.Logger", "debug", "Analytics", "level_start: {}");
  log.callStatic("com.example.Logger", "error", "Game", "broken");
  // A level other than "error" is expected to arrive as Info, the unknown-looking "verbose"
  // included.
  log.callStatic("com.example.Logger", "verbose", "Game", "chatter");
  ASSERT_EQ(capture->entries().size(), 3u);
  EXPECT_EQ(capture->entries()[0].text, "Analytics: level_start: {}");
  EXPECT_EQ(capture->entries()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(capture->entries()[1].text, "Game: broken");
  EXPECT_EQ(capture->entries()[1].level, engine::LogLevel::Error);
  EXPECT_EQ(capture->entries()[2].level, engine::LogLevel::Info);
}

TEST(NativeLog, ThePlatformBackEndOnTheDesktopIsTheDesktopLog) {
  // Passing null first keeps the result independent of a back end set earlier in the same process.
  engine::setPlatformNativeLog(nullptr);
  EXPECT_NE(dynamic_cast<engine::DesktopNativeLog*>(&engine::platformNativeLog()), nullptr);
}

TEST(Haptics, FailurePatternIsALogLine) {
  engine::ScopedLogCapture capture;
  engine::StandInHaptics haptics;
  haptics.playFailure();
  EXPECT_EQ(capture->lines(), (std::vector<std::string>{"Haptics: failure"}));
  EXPECT_EQ(haptics.failuresPlayed(), 1);
}

TEST(SocialSdk, InitialisesAsConfiguredAndForwardsHideRequests) {
  // Completion is reported in both cases: the callback says that the attempt has ended, and
  // isInitialized() says whether it worked. Show and hide requests reach the second callback
  // either way.
  for (bool initialises : {true, false}) {
    engine::StandInSocialSdk social(initialises);
    bool completed = false;
    std::vector<bool> shown;
    social.initialize([&] { completed = true; }, [&](bool s) { shown.push_back(s); });
    EXPECT_TRUE(completed);
    EXPECT_EQ(social.isInitialized(), initialises);
    social.requestGameShown(false);
    social.requestGameShown(true);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
  }
}

}  // namespace
