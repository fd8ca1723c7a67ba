/*
 * Enters the service components in the global type registry under fixed text names.
 */
#include "game/services/service_types.h"

#include "engine/core/core_types.h"
#include "game/services/ad_controller.h"
#include "game/services/ad_mediation_bridge.h"
#include "game/services/analytics_controller.h"
#include "game/services/attribution_sdk.h"
#include "game/services/reachability_controller.h"

namespace game {

void registerServiceTypes() {
  // Core types come first because the entries below name engine::Component as their base.
  engine::registerCoreTypes();
  auto& types = engine::TypeRegistry::global();
  // The text is the name used as "type" in object data, so it must stay the same if the class is
  // renamed.
  types.add<ReachabilityController, engine::Component>("ReachabilityController");
  types.add<AnalyticsController, engine::Component>("AnalyticsController");
  types.add<AdController, engine::Component>("AdController");
  types.add<AdMediationBridge, engine::Component>("AdMediationBridge");
  types.add<AttributionSdk, engine::Component>("AttributionSdk");
}

}  // namespace game
