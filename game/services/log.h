#pragma once
// The logging facade for tagged lines in the device's native log. It holds one logger
// (an AndroidLogger, installed at first use) and the default tag "murvel".
//
// Debug, Note and Error are deliberately silent: release builds keep the call sites
// (the analytics reports hand every event to Debug) without writing anything. Code
// that must reach the native log calls the logger itself: Log::Logger().AddToLog(...).
//
// Named game::Log; the engine's debug log is engine::Log.
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "game/services/i_logger.h"

namespace game {

class Log {
 public:
  template <typename... Params>
  static void Debug(std::string_view /*tag*/, std::string_view /*format*/, const Params&... /*params*/) {}
  static void Note(std::string_view /*message*/) {}
  static void Error(std::string_view /*message*/, const std::exception* /*ex*/ = nullptr) {}

  static ILogger& Logger();
  // Replaces the logger (the editor and tests use a MockLogger); null restores the default.
  static void SetLogger(std::unique_ptr<ILogger> logger);
  static const std::string& Tag() { return _tag; }

 private:
  static std::unique_ptr<ILogger> _logger;
  static std::string _tag;
};

}  // namespace game
