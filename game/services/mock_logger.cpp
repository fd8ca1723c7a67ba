/*
 * Joins tag and message, leaving out the ": " when there is no tag.
 */
#include "game/services/mock_logger.h"

#include "engine/core/log.h"

namespace game {

void MockLogger::AddToLog(LogLevel, const std::string& tag, const std::string& message, const std::exception*) {
  engine::Log::info(tag.empty() ? message : tag + ": " + message);
}

}  // namespace game
