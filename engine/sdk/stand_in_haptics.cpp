/*
 * Counts failure patterns and logs them instead of vibrating.
 */
#include "engine/sdk/stand_in_haptics.h"

#include "engine/core/log.h"

namespace engine {

void StandInHaptics::playFailure() {
  ++failures_;
  Log::info("Haptics: failure");
}

}  // namespace engine
