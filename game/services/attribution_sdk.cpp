/*
 * Creation only sets the started flag and writes one line.
 */
#include "game/services/attribution_sdk.h"

#include "engine/core/log.h"

namespace game {

void AttributionSdk::onCreate() {
  started_ = true;
  engine::Log::info("AttributionSdk: started (stand-in, nothing is sent)");
}

}  // namespace game
