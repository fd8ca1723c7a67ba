#pragma once
// The logger of the phone build: each line goes to a static method of the
// application's Java logging class CLASS_NAME through the engine's native-log bridge
// ("debug" for DEBUG, "error" for ERROR, "verbose" for anything else) with (tag,
// message); the error is not passed on. On Android the bridge calls into Java; on the
// desktop it writes "tag: message" to the debug log, so the same logger runs in both.
#include <string>

#include "game/services/i_logger.h"

namespace game {

class AndroidLogger : public ILogger {
 public:
  static constexpr const char* CLASS_NAME = "com.marionette.game.NativeLog";

  void AddToLog(LogLevel level, const std::string& tag, const std::string& message,
                const std::exception* ex = nullptr) override;

  // The Java method a level goes to.
  static const char* MethodFor(LogLevel level);
};

}  // namespace game
