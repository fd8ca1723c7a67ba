/*
 * Turns each log call into one native-log call, with the level choosing the Java method.
 */
#include "game/services/android_logger.h"

#include "engine/sdk/native_log.h"

namespace game {

const char* AndroidLogger::MethodFor(LogLevel level) {
  switch (level) {
    case LogLevel::DEBUG: return "debug";
    case LogLevel::ERROR: return "error";
    // VERBOSE ends here, as would a level added later without its own case.
    default: return "verbose";
  }
}

void AndroidLogger::AddToLog(LogLevel level, const std::string& tag, const std::string& message,
                             const std::exception*) {
  engine::platformNativeLog().callStatic(CLASS_NAME, MethodFor(level), tag, message);
}

}  // namespace game
