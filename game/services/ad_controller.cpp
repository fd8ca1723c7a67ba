/*
 * Loads and shows interstitial and rewarded advertisements and passes their outcomes to the
 * requester and to analytics. After onStart the network's events drive the cycle: a hidden ad
 * leads to a new load, a failed load to a delayed one. A show request stores its placement,
 * callback and starting result in fields; later events overwrite the result, and the hidden event
 * sends it out. The two kinds share the placement and result fields but have their own callbacks
 * and retry counters.
 */
#include "game/services/ad_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/sdk/sdk_services.h"
#include "game/services/analytics_controller.h"
#include "game/services/video_ad_load_result.h"

namespace game {

using engine::AdFormat;

// Gives the seconds to wait before the next load: two to the power of the attempt, with the
// exponent held between 0 and 6. Attempt 1 waits 2 seconds, attempt 3 waits 8, and attempt 6 and
// later ones wait 64.
double AdController::RetryDelay(int32_t retryAttempt) {
  return std::ldexp(1.0, std::clamp(retryAttempt, 0, 6));
}

engine::IAdNetwork& AdController::Ads() const { return engine::SdkServices::of(world()).ads(); }

void AdController::onCreate() {
  const engine::SdkSettings& settings = engine::SdkServices::of(world()).settings();
  // An id already set on the component wins; the settings fill in only an empty one. The ids must
  // be in place before onStart loads with them.
  if (interstitialAdUnitId.empty()) interstitialAdUnitId = settings.interstitialAdUnitId;
  if (rewardAdUnitId.empty()) rewardAdUnitId = settings.rewardAdUnitId;
}

void AdController::onStart() {
  // Subscribing comes before the loads, so their answers cannot be missed even if the network
  // reports one at once.
  Subscribe(true);
  LoadInterstitial();
  LoadRewardedAd();
}

void AdController::onDestroy() { Subscribe(false); }

// Links and unlinks the handlers through one list, so the two directions stay matched.
// Unsubscribing uses the remembered network instead of asking the services for it again.
void AdController::Subscribe(bool on) {
  engine::IAdNetwork* ads = on ? &Ads() : _subscribedTo;
  // Stops a second subscription, which could run each handler twice, and an unsubscription when
  // nothing is subscribed.
  if (!ads || (on && _subscribedTo)) return;
  auto link = [this, on](auto& event, auto method) {
    if (on)
      event.subscribe(this, method);
    else
      event.unsubscribe(this, method);
  };
  engine::AdUnitEvents& i = ads->events(AdFormat::Interstitial);
  link(i.loaded, &AdController::OnInterstitialLoaded);
  link(i.loadFailed, &AdController::OnInterstitialLoadFailed);
  link(i.displayed, &AdController::OnInterstitialDisplayed);
  link(i.clicked, &AdController::OnInterstitialClicked);
  link(i.revenuePaid, &AdController::OnInterstitialRevenuePaid);
  link(i.failedToDisplay, &AdController::OnInterstitialFailedToDisplay);
  link(i.hidden, &AdController::OnInterstitialHidden);
  engine::AdUnitEvents& r = ads->events(AdFormat::Rewarded);
  link(r.loaded, &AdController::OnRewardedLoaded);
  link(r.loadFailed, &AdController::OnRewardedLoadFailed);
  link(r.displayed, &AdController::OnRewardedDisplayed);
  link(r.clicked, &AdController::OnRewardedClicked);
  link(r.revenuePaid, &AdController::OnRewardedRevenuePaid);
  link(r.failedToDisplay, &AdController::OnRewardedFailedToDisplay);
  link(r.hidden, &AdController::OnRewardedHidden);
  link(r.rewardReceived, &AdController::OnRewardedReceivedReward);
  _subscribedTo = on ? ads : nullptr;
}

void AdController::LoadInterstitial() { Ads().load(AdFormat::Interstitial, interstitialAdUnitId); }

void AdController::LoadRewardedAd() { Ads().load(AdFormat::Rewarded, rewardAdUnitId); }

engine::Routine AdController::LoadAgainAfter(double delay, VideoAdType kind) {
  co_await engine::seconds(delay);
  if (kind == VideoAdType::interstitial)
    LoadInterstitial();
  else
    LoadRewardedAd();
}

// --- Requests --------------------------------------------------------------------

void AdController::ShowInterstitial(VideoAdPlacement videoAdPlacement, InterstitialAdDelegate interstitialWatchedDelegate) {
  // The displayed event turns this into watched and a click into clicked, so a requester whose ad
  // was not ready is told none.
  _videoAdCallbackResult = VideoAdCallbackResult::none;
  _videoAdPlacement = videoAdPlacement;
  _interstitialWatchedDelegate = std::move(interstitialWatchedDelegate);
  engine::IAdNetwork& ads = Ads();
  if (ads.isReady(AdFormat::Interstitial, interstitialAdUnitId)) {
    if (_analyticsController) {
      _analyticsController->VideoAdsAvailable(VideoAdType::interstitial, videoAdPlacement, VideoAdLoadResult::success);
      // The started report goes out before the show call, so it precedes whatever the display
      // events lead to.
      _analyticsController->VideoAdsStarted(VideoAdType::interstitial, videoAdPlacement, VideoAdLoadResult::start);
    }
    ads.show(AdFormat::Interstitial, interstitialAdUnitId);
  } else {
    if (_analyticsController)
      _analyticsController->VideoAdsAvailable(VideoAdType::interstitial, videoAdPlacement,
                                              VideoAdLoadResult::not_available);
    // The requester is called here, before ShowInterstitial returns.
    AnswerInterstitial();
  }
}

void AdController::ShowRewardAd(VideoAdPlacement videoAdPlacement, RewardAdDelegate rewardEarnedFunc) {
  // While a rewarded ad is in progress a new request is dropped without calling its callback, and
  // the fields of the running request stay untouched.
  if (rewardAdMutex) return;
  rewardEarned = std::move(rewardEarnedFunc);
  // Starts as canceled, so an ad closed with neither a click nor a reward event counts as
  // canceled.
  _videoAdCallbackResult = VideoAdCallbackResult::canceled;
  _videoAdPlacement = videoAdPlacement;
  engine::IAdNetwork& ads = Ads();
  if (ads.isReady(AdFormat::Rewarded, rewardAdUnitId)) {
    // Set before the show call, so it already holds when the first display event arrives. The
    // hidden and failed-to-display events clear it.
    rewardAdMutex = true;
    if (_analyticsController) {
      _analyticsController->VideoAdsAvailable(VideoAdType::rewarded, videoAdPlacement, VideoAdLoadResult::success);
      _analyticsController->VideoAdsStarted(VideoAdType::rewarded, videoAdPlacement, VideoAdLoadResult::start);
    }
    ads.show(AdFormat::Rewarded, rewardAdUnitId);
  } else {
    _videoAdCallbackResult = VideoAdCallbackResult::not_available;
    rewardAdMutex = false;
    if (_analyticsController)
      _analyticsController->VideoAdsAvailable(VideoAdType::rewarded, videoAdPlacement, VideoAdLoadResult::not_available);
    // With not_available the requester is called at once, and no watch report is sent.
    SendRewardedAnswer();
  }
}

// --- Answers ---------------------------------------------------------------------

void AdController::AnswerInterstitial() {
  // Forget the requester before calling it: it may ask for the next advertisement.
  InterstitialAdDelegate requester = std::move(_interstitialWatchedDelegate);
  // A move need not leave the source empty, so it is cleared explicitly. A second answer then
  // finds no requester and does nothing.
  _interstitialWatchedDelegate = nullptr;
  if (requester) requester(_videoAdCallbackResult);
}

void AdController::SendInterstitialReport() {
  if (_videoAdCallbackResult != VideoAdCallbackResult::not_available && _analyticsController)
    _analyticsController->VideoAdsWatch(VideoAdType::interstitial, _videoAdPlacement, _videoAdCallbackResult);
}

void AdController::SendRewardedAnswer() {
  // Copied first, so a request made during the calls below cannot change the outcome being
  // handled.
  const VideoAdCallbackResult outcome = _videoAdCallbackResult;
  if (outcome != VideoAdCallbackResult::not_available && _analyticsController)
    _analyticsController->VideoAdsWatch(VideoAdType::rewarded, _videoAdPlacement, outcome);
  // A canceled or clicked outcome goes to analytics, but the requester is not called for it.
  if ((outcome == VideoAdCallbackResult::watched || outcome == VideoAdCallbackResult::not_available) && rewardEarned) {
    // The copy keeps the callable alive while it runs: the requester may ask for another ad, and
    // that request assigns rewardEarned.
    RewardAdDelegate requester = rewardEarned;
    requester(outcome);
  }
}

// --- Interstitial events ---------------------------------------------------------

void AdController::OnInterstitialLoaded(const std::string&, const engine::AdInfo&) { interstitialRetryAttempt = 0; }

void AdController::OnInterstitialLoadFailed(const std::string&, const engine::AdError&) {
  // Answers a requester that is still waiting, with the result as it stands; without one this does
  // nothing.
  AnswerInterstitial();
  // Raised before the delay is computed, so the first failure waits 2 seconds, not 1. A successful
  // load sets the counter back to 0.
  ++interstitialRetryAttempt;
  startRoutine(LoadAgainAfter(RetryDelay(interstitialRetryAttempt), VideoAdType::interstitial));
}

void AdController::OnInterstitialDisplayed(const std::string&, const engine::AdInfo&) {
  _videoAdCallbackResult = VideoAdCallbackResult::watched;
}

void AdController::OnInterstitialClicked(const std::string&, const engine::AdInfo&) {
  _videoAdCallbackResult = VideoAdCallbackResult::clicked;
}

void AdController::OnInterstitialRevenuePaid(const std::string&, const engine::AdInfo&) {}

void AdController::OnInterstitialFailedToDisplay(const std::string&, const engine::AdError&, const engine::AdInfo&) {
  // No watch report is sent for an ad that failed to display. The requester gets the current
  // result, which is none if no display or click event came first.
  AnswerInterstitial();
  LoadInterstitial();
}

void AdController::OnInterstitialHidden(const std::string&, const engine::AdInfo&) {
  // The report goes first because the requester called next may ask for another ad, which
  // overwrites the placement and result that the report reads.
  SendInterstitialReport();
  AnswerInterstitial();
  LoadInterstitial();
}

// --- Rewarded events -------------------------------------------------------------

void AdController::OnRewardedLoaded(const std::string&, const engine::AdInfo&) { rewardRetryAttempt = 0; }

void AdController::OnRewardedLoadFailed(const std::string&, const engine::AdError&) {
  // Only the retry is scheduled here: a request that found no ad ready was already answered by
  // ShowRewardAd.
  ++rewardRetryAttempt;
  startRoutine(LoadAgainAfter(RetryDelay(rewardRetryAttempt), VideoAdType::rewarded));
}

// Nothing is recorded, because a rewarded ad counts as watched through its reward event and not
// through being displayed.
void AdController::OnRewardedDisplayed(const std::string&, const engine::AdInfo&) {}

void AdController::OnRewardedClicked(const std::string&, const engine::AdInfo&) {
  _videoAdCallbackResult = VideoAdCallbackResult::clicked;
}

void AdController::OnRewardedRevenuePaid(const std::string&, const engine::AdInfo&) {}

void AdController::OnRewardedFailedToDisplay(const std::string&, const engine::AdError&, const engine::AdInfo&) {
  rewardAdMutex = false;
  LoadRewardedAd();
}

void AdController::OnRewardedHidden(const std::string&, const engine::AdInfo&) {
  // Released before the answer, because the requester may call ShowRewardAd from its callback;
  // with the flag still set that request would be dropped.
  rewardAdMutex = false;
  SendRewardedAnswer();
  LoadRewardedAd();
}

// The one rewarded event that sets watched. The requester is not called here but when the ad is
// hidden, where this result is read.
void AdController::OnRewardedReceivedReward(const std::string&, const engine::AdReward&, const engine::AdInfo&) {
  _videoAdCallbackResult = VideoAdCallbackResult::watched;
}

}  // namespace game
