#pragma once
// The ad-mediation SDK as the game sees it. A real mediation adapter implements this
// interface; StandInAdNetwork plays it on the desktop and in tests.
//
// Start-up: subscribe to `initializationFinished`, setSdkKey, setUserId, initialize.
// Per advertisement: load(format, unit) -> loaded | loadFailed; isReady; show ->
// displayed, revenuePaid, clicked, (rewarded: rewardReceived), hidden, or failedToDisplay.
// Every event is raised on the main thread from `pollEvents`, which the SDK services
// call once per frame; no event is ever raised from inside load() or show().
#include <string>

#include "engine/core/event.h"
#include "engine/sdk/ad_format.h"

namespace engine {

// What the network tells about the advertisement an event concerns.
struct AdInfo {
  std::string adUnitId;
  AdFormat format = AdFormat::Interstitial;
  std::string networkName;
  double revenue = 0;  // in the account's currency; 0 when unknown
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// The events of one advertisement kind. Each carries the unit identifier first.
struct AdUnitEvents {
  Event<const std::string&, const AdInfo&> loaded;
  Event<const std::string&, const AdError&> loadFailed;
  Event<const std::string&, const AdInfo&> displayed;
  Event<const std::string&, const AdInfo&> clicked;
  Event<const std::string&, const AdInfo&> hidden;
  Event<const std::string&, const AdError&, const AdInfo&> failedToDisplay;
  Event<const std::string&, const AdInfo&> revenuePaid;
  // Rewarded advertisements only.
  Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
};

class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  // Raised once, when initialisation has finished.
  Event<> initializationFinished;

  virtual void setSdkKey(const std::string& key) = 0;
  virtual void setUserId(const std::string& userId) = 0;
  virtual void initialize() = 0;
  virtual bool isInitialized() const = 0;

  virtual AdUnitEvents& events(AdFormat format) = 0;
  // Starts loading one advertisement for the unit; the answer comes as an event.
  virtual void load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool isReady(AdFormat format, const std::string& adUnitId) const = 0;
  // Shows the loaded advertisement of the unit; a unit with nothing loaded answers
  // failedToDisplay.
  virtual void show(AdFormat format, const std::string& adUnitId) = 0;

  // Delivers the events that are due by `now` (seconds on the caller's clock).
  virtual void pollEvents(double now) = 0;
};

}  // namespace engine
