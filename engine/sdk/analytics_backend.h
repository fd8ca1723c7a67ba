#pragma once
// The analytics SDK as the game sees it: named events, each with one JSON object as
// text, and a flush that sends what the SDK has buffered. A real analytics adapter
// implements this; JsonlAnalyticsBackend writes the events to a file.
#include <string>

namespace engine {

class IAnalyticsBackend {
 public:
  virtual ~IAnalyticsBackend() = default;
  virtual void reportEvent(const std::string& name, const std::string& json) = 0;
  virtual void flush() = 0;
};

}  // namespace engine
