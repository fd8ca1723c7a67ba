/*
 * Routes native log calls to the debug log; the class name is ignored, and "debug" or "verbose"
 * become Info.
 */
#include "engine/sdk/desktop_native_log.h"

#include "engine/core/log.h"

namespace engine {

void DesktopNativeLog::callStatic(const std::string&, const std::string& method, const std::string& tag,
                                  const std::string& message) {
  Log::write(method == "error" ? LogLevel::Error : LogLevel::Info, tag + ": " + message);
}

}  // namespace engine
