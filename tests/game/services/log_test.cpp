// The logging facade and its two loggers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/sdk/native_log.h"
#include "game/services/android_logger.h"
#include "game/services/log.h"
#include "game/services/mock_logger.h"

namespace {

using game::LogLevel;

// The message is written as it stands: the "{}" is not treated as a placeholder, and the
// exception's text does not appear. With an empty tag the colon is dropped too.
TEST(MockLogger, WritesTagColonMessageOrTheMessageAlone) {
  engine::ScopedLogCapture capture;
  game::MockLogger logger;
  const std::runtime_error ex("ignored");
  logger.AddToLog(LogLevel::ERROR, "Analytics", "level_start: {}", &ex);
  logger.AddToLog(LogLevel::DEBUG, "", "no tag");
  EXPECT_EQ(capture->lines(), (std::vector<std::string>{"Analytics: level_start: {}", "no tag"}));
}

// The value 7 matches none of the named levels and checks the fallback branch of the mapping.
TEST(AndroidLogger, EachLevelGoesToItsJavaMethodAndUnknownLevelsToVerbose) {
  const std::pair<LogLevel, std::string> table[] = {{LogLevel::VERBOSE, "verbose"},
                                                    {LogLevel::DEBUG, "debug"},
                                                    {LogLevel::ERROR, "error"},
                                                    {static_cast<LogLevel>(7), "verbose"}};
  for (const auto& [level, method] : table) EXPECT_EQ(game::AndroidLogger::MethodFor(level), method);
}

// Stands where JNI would be: records the static call the logger makes.
class RecordingBridge : public engine::INativeLog {
 public:
  // Keeps a reference, not a copy, so the vector must outlive the bridge.
  explicit RecordingBridge(std::vector<std::string>& calls) : calls_(calls) {}
  void callStatic(const std::string& className, const std::string& method, const std::string& tag,
                  const std::string& message) override {
    // Flattens a call into one string, for example "<class>.error(Game, e)", so that class, method
    // and both arguments are compared together.
    calls_.push_back(className + "." + method + "(" + tag + ", " + message + ")");
  }

 private:
  std::vector<std::string>& calls_;
};

TEST(AndroidLogger, CallsTheStaticMethodWithTagAndMessageOnly) {
  std::vector<std::string> calls;
  // The bridge is installed for the whole process and refers to the local vector, so it has to be
  // removed before this test returns.
  engine::setPlatformNativeLog(std::make_unique<RecordingBridge>(calls));
  game::AndroidLogger logger;
  const std::runtime_error ex("not passed on");
  // The unknown level ends up at "verbose", and the exception's text must be absent from the
  // recorded call.
  logger.AddToLog(static_cast<LogLevel>(7), "Analytics", "m", &ex);
  logger.AddToLog(LogLevel::ERROR, "Game", "e");
  engine::setPlatformNativeLog(nullptr);
  const std::string cls = game::AndroidLogger::CLASS_NAME;
  EXPECT_EQ(calls, (std::vector<std::string>{cls + ".verbose(Analytics, m)", cls + ".error(Game, e)"}));
}

// Clearing the platform bridge first selects the desktop fallback, whatever an earlier test
// installed.
TEST(AndroidLogger, OnTheDesktopTheBridgeWritesToTheDebugLog) {
  engine::setPlatformNativeLog(nullptr);
  engine::ScopedLogCapture capture;
  game::AndroidLogger().AddToLog(LogLevel::DEBUG, "Analytics", "m");
  EXPECT_EQ(capture->lines(), (std::vector<std::string>{"Analytics: m"}));
}

TEST(LogFacade, StartsWithTheAndroidLoggerAndTheMurvelTag) {
  // Passing null brings back the default logger, so the test does not depend on which tests ran
  // before it.
  game::Log::SetLogger(nullptr);
  EXPECT_NE(dynamic_cast<game::AndroidLogger*>(&game::Log::Logger()), nullptr);
  EXPECT_EQ(game::Log::Tag(), "murvel");
}

// A logger that does write is installed so that the silence can only come from the facade. The
// direct call at the end proves that the logger and the capture both work, as otherwise the empty
// capture would show nothing.
TEST(LogFacade, DebugNoteAndErrorWriteNothingEvenThroughAWritingLogger) {
  game::Log::SetLogger(std::make_unique<game::MockLogger>());
  engine::ScopedLogCapture capture;
  game::Log::Debug("Analytics", "level_start: {0}", std::string("{}"));
  game::Log::Note("note");
  const std::runtime_error ex("x");
  game::Log::Error("error", &ex);
  EXPECT_TRUE(capture->entries().empty());
  game::Log::Logger().AddToLog(LogLevel::DEBUG, "T", "direct");
  EXPECT_EQ(capture->lines(), (std::vector<std::string>{"T: direct"}));
  // The logger is shared by the whole process, so the default is put back for later tests.
  game::Log::SetLogger(nullptr);
}

}  // namespace
