/*
 * Holds the facade's single logger and creates it on demand.
 */
#include "game/services/log.h"

#include "game/services/android_logger.h"

namespace game {

std::unique_ptr<ILogger> Log::_logger;
std::string Log::_tag = "murvel";

ILogger& Log::Logger() {
  if (!_logger) _logger = std::make_unique<AndroidLogger>();
  return *_logger;
}

// Destroys the previous logger, so a reference kept from Logger() dangles afterwards.
void Log::SetLogger(std::unique_ptr<ILogger> logger) { _logger = std::move(logger); }

}  // namespace game
