#pragma once
// The service SDKs of one world: the ad network, analytics, the social SDK, haptics and
// reachability (the native log is process-wide, native_log.h). Stand-ins by default;
// an application with real adapters replaces them before the game starts.
//
// The ad network's events are delivered in the per-frame phase, after the components'
// per-frame hooks, on the world's unscaled clock: an advertisement runs in real time
// over a game that may be slowed or frozen behind it, and a headless run, whose clock
// follows the fixed frame time, plays it the same way every time.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/world.h"
#include "engine/core/world_system.h"
#include "engine/sdk/ad_network.h"
#include "engine/sdk/analytics_backend.h"
#include "engine/sdk/haptics.h"
#include "engine/sdk/reachability.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/sdk/social_sdk.h"

namespace engine {

// In the persistent data folder.
inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

class SdkServices final : public WorldSystem {
 public:
  // Stand-ins set up from `settings`. Analytics go to "<data folder>/analytics.jsonl",
  // or stay in memory (MemoryAnalyticsBackend) when the world has no data folder.
  SdkServices(World& world, SdkSettings settings);

  // Adds the services to `world` with the settings of its content folder, the ad mode
  // replaced by `adMode` when given (the `--ads` option); returns the existing ones when
  // present.
  static SdkServices& install(World& world, std::optional<AdMode> adMode = std::nullopt);
  // The services of `world`, installed with the content folder's settings on first use.
  static SdkServices& of(World& world);

  const SdkSettings& settings() const { return settings_; }

  IAdNetwork& ads() { return *ads_; }
  IAnalyticsBackend& analytics() { return *analytics_; }
  ISocialSdk& social() { return *social_; }
  IHaptics& haptics() { return *haptics_; }
  IReachability& reachability() { return *reachability_; }

  void setAds(std::unique_ptr<IAdNetwork> ads) { ads_ = std::move(ads); }
  void setAnalytics(std::unique_ptr<IAnalyticsBackend> analytics) { analytics_ = std::move(analytics); }
  void setSocial(std::unique_ptr<ISocialSdk> social) { social_ = std::move(social); }
  void setHaptics(std::unique_ptr<IHaptics> haptics) { haptics_ = std::move(haptics); }
  void setReachability(std::unique_ptr<IReachability> reachability) { reachability_ = std::move(reachability); }

  void update() override;

 private:
  World& world_;
  SdkSettings settings_;
  std::unique_ptr<IAdNetwork> ads_;
  std::unique_ptr<IAnalyticsBackend> analytics_;
  std::unique_ptr<ISocialSdk> social_;
  std::unique_ptr<IHaptics> haptics_;
  std::unique_ptr<IReachability> reachability_;
};

}  // namespace engine
