#pragma once
// The native log on the desktop: "tag: message" as one debug-log line, as an error
// when the method is "error".
#include "engine/sdk/native_log.h"

namespace engine {

class DesktopNativeLog final : public INativeLog {
 public:
  void callStatic(const std::string& className, const std::string& method, const std::string& tag,
                  const std::string& message) override;
};

}  // namespace engine
