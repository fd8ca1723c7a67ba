/*
 * Holds the process's one native log back end, built on demand: an empty slot, at first use or
 * after storing null, is filled by the next platformNativeLog call.
 */
#include "engine/sdk/native_log.h"

#include "engine/sdk/desktop_native_log.h"
#if defined(__ANDROID__)
#include "engine/sdk/android_native_log.h"
#endif

namespace engine {

namespace {
std::unique_ptr<INativeLog>& slot() {
  static std::unique_ptr<INativeLog> log;
  return log;
}
std::unique_ptr<INativeLog> makeDefault() {
#if defined(__ANDROID__)
  return std::make_unique<AndroidNativeLog>();
#else
  return std::make_unique<DesktopNativeLog>();
#endif
}
}  // namespace

INativeLog& platformNativeLog() {
  if (!slot()) slot() = makeDefault();
  return *slot();
}

// Destroys the previous back end, so references obtained earlier become invalid.
void setPlatformNativeLog(std::unique_ptr<INativeLog> log) { slot() = std::move(log); }

}  // namespace engine
