/*
 * Asks the SDK's reachability service afresh at each call; no answer is stored.
 */
#include "game/services/reachability_controller.h"

#include "engine/sdk/sdk_services.h"

namespace game {

bool ReachabilityController::CheakReachabilty() const {
  return engine::SdkServices::of(world()).reachability().isReachable();
}

}  // namespace game
