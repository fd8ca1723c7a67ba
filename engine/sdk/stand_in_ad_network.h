#pragma once
// The ad network played locally: loads and shows take short, configurable delays on
// the clock handed to pollEvents, and the outcome follows the mode of `--ads`.
//
// From a show at time t (d = displayDelay):
//   t + d                        displayed, revenuePaid, then clicked when `clicks`
//   watched:   t + d + watchDuration   rewarded: rewardReceived; then hidden
//   canceled:  t + d + cancelDelay     hidden (no reward)
// A show of a unit with nothing loaded, or any show when `failsToDisplay` is set,
// answers failedToDisplay at t + d instead (the loaded advertisement is used up).
// In not_available mode every load fails after loadDelay; an advertisement loaded
// before the mode changed still plays as watched.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/ad_mode.h"
#include "engine/sdk/ad_network.h"

namespace engine {

struct AdNetworkScript {
  AdMode mode = AdMode::Watched;
  double initDelay = 0;        // seconds from initialize to initializationFinished
  double loadDelay = 0.5;      // seconds from load to loaded / loadFailed
  double displayDelay = 0.2;   // seconds from show to displayed / failedToDisplay
  double watchDuration = 1.0;  // seconds on screen when watched
  double cancelDelay = 0.3;    // seconds on screen when canceled
  bool clicks = false;         // the viewer taps the advertisement once it is displayed
  bool failsToDisplay = false; // every show fails
  std::string rewardLabel = "reward";
  int rewardAmount = 1;
};

class StandInAdNetwork final : public IAdNetwork {
 public:
  explicit StandInAdNetwork(AdNetworkScript script = {}) : script_(std::move(script)) {}

  const AdNetworkScript& script() const { return script_; }
  // Takes effect for loads and shows started afterwards.
  void setScript(AdNetworkScript script) { script_ = std::move(script); }

  void setSdkKey(const std::string& key) override { sdkKey_ = key; }
  void setUserId(const std::string& userId) override { userId_ = userId; }
  void initialize() override;
  bool isInitialized() const override { return initialized_; }
  const std::string& sdkKey() const { return sdkKey_; }
  const std::string& userId() const { return userId_; }

  AdUnitEvents& events(AdFormat format) override { return format == AdFormat::Interstitial ? interstitial_ : rewarded_; }
  void load(AdFormat format, const std::string& adUnitId) override;
  bool isReady(AdFormat format, const std::string& adUnitId) const override;
  void show(AdFormat format, const std::string& adUnitId) override;
  void pollEvents(double now) override;

  // For tests and diagnostics.
  int loadRequests(AdFormat format) const { return loadRequests_[static_cast<int>(format)]; }
  bool isShowing(AdFormat format, const std::string& adUnitId) const;
  size_t pendingEvents() const { return queue_.size(); }

 private:
  enum class UnitPhase { Idle, Loading, Ready, Showing };
  struct Pending {
    double due;
    uint64_t sequence;
    std::function<void()> fire;
  };
  using UnitKey = std::pair<AdFormat, std::string>;

  void schedule(double delay, std::function<void()> fire);
  UnitPhase phase(AdFormat format, const std::string& adUnitId) const;
  AdInfo infoFor(AdFormat format, const std::string& adUnitId) const;

  AdNetworkScript script_;
  std::string sdkKey_;
  std::string userId_;
  bool initializing_ = false;
  bool initialized_ = false;
  AdUnitEvents interstitial_;
  AdUnitEvents rewarded_;
  std::map<UnitKey, UnitPhase> units_;
  std::vector<Pending> queue_;
  uint64_t nextSequence_ = 0;
  double now_ = 0;
  int loadRequests_[2] = {0, 0};
};

}  // namespace engine
