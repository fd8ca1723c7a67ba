#pragma once
// The platform's native log, reached the way the phone build reaches it: a static
// method of an application class taking (tag, message). The desktop back end writes
// the line to the debug log; the Android back end calls into Java through JNI and is
// compiled only for Android.
#include <memory>
#include <string>

namespace engine {

class INativeLog {
 public:
  virtual ~INativeLog() = default;
  // Calls the static method `method` ("debug", "error", "verbose", ...) of the class
  // `className` (dotted, "com.example.Logger") with (tag, message).
  virtual void callStatic(const std::string& className, const std::string& method, const std::string& tag,
                          const std::string& message) = 0;
};

// The back end of this platform: AndroidNativeLog on Android, DesktopNativeLog elsewhere.
INativeLog& platformNativeLog();
// Replaces the back end (an embedding application or a test); null restores the default.
void setPlatformNativeLog(std::unique_ptr<INativeLog> log);

}  // namespace engine
