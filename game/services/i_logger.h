#pragma once
// A back end of the logging facade: one tagged line at a level, with an optional error.
#include <exception>
#include <string>

#include "game/services/log_level.h"

namespace game {

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void AddToLog(LogLevel level, const std::string& tag, const std::string& message,
                        const std::exception* ex = nullptr) = 0;
};

}  // namespace game
