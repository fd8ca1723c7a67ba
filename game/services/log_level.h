#pragma once
// Levels of the logging facade's lines.
namespace game {

enum class LogLevel { VERBOSE = 0, DEBUG = 1, ERROR = 2 };

}  // namespace game
