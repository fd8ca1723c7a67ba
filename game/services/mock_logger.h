#pragma once
// The editor's logger: "tag: message" (or the message alone when the tag is empty) as
// one line of the engine's debug log; level and error are ignored.
#include <string>

#include "game/services/i_logger.h"

namespace game {

class MockLogger : public ILogger {
 public:
  void AddToLog(LogLevel level, const std::string& tag, const std::string& message,
                const std::exception* ex = nullptr) override;
};

}  // namespace game
