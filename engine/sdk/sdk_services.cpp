/*
 * Builds one world's SDK back ends and polls its ad network every update. install() and of() share
 * a single instance per world, so whichever call comes first fixes the settings.
 */
#include "engine/sdk/sdk_services.h"

#include "engine/sdk/jsonl_analytics_backend.h"
#include "engine/sdk/memory_analytics_backend.h"
#include "engine/sdk/stand_in_ad_network.h"
#include "engine/sdk/stand_in_haptics.h"
#include "engine/sdk/stand_in_social_sdk.h"

namespace engine {

// The body reads settings_ because the parameter has already been moved from.
SdkServices::SdkServices(World& world, SdkSettings settings) : world_(world), settings_(std::move(settings)) {
  ads_ = std::make_unique<StandInAdNetwork>(settings_.ads);
  const auto& dataDir = world.settings().dataDir;
  if (dataDir.empty())
    analytics_ = std::make_unique<MemoryAnalyticsBackend>();
  else
    analytics_ = std::make_unique<JsonlAnalyticsBackend>(dataDir / kAnalyticsFileName);
  social_ = std::make_unique<StandInSocialSdk>(settings_.socialSdkInitialises);
  haptics_ = std::make_unique<StandInHaptics>();
  reachability_ = std::make_unique<StandInReachability>(settings_.networkReachable);
}

SdkServices& SdkServices::install(World& world, std::optional<AdMode> adMode) {
  // An existing instance wins and `adMode` is then ignored, so the call carrying the mode must
  // come before any of().
  if (SdkServices* existing = world.system<SdkServices>()) return *existing;
  SdkSettings settings = loadSdkSettings(world.settings().contentDir);
  // Must precede addSystem, because the constructor hands this script to the ad network.
  if (adMode) settings.ads.mode = *adMode;
  return world.addSystem<SdkServices>(world, std::move(settings));
}

SdkServices& SdkServices::of(World& world) { return install(world); }

void SdkServices::update() { ads_->pollEvents(world_.time().unscaledTime()); }

}  // namespace engine
