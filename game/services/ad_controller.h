#pragma once
// Keeps one interstitial and one rewarded advertisement loaded, shows them on request
// for a placement, reports every step to analytics and tells the requester how it ended.
//
// - A failed load is retried after 2^min(6, n) seconds of game time, n being the
//   failed loads of that kind in a row (2, 4, 8, 16, 32, 64, 64, ...); a load resets n.
// - Nothing ready: the requester is answered at once (`none` for an interstitial,
//   `not_available` for a rewarded video) so that the game goes on.
// - An interstitial request is answered exactly once, then forgotten; a rewarded
//   requester hears only `watched` or `not_available`.
// - A rewarded request while a rewarded video is on screen is ignored.
//
// Unit identifiers left empty are taken from the SDK settings at creation.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/sdk/ad_network.h"
#include "game/services/analytics_controller.h"
#include "game/services/interstitial_ad_delegate.h"
#include "game/services/reward_ad_delegate.h"
#include "game/services/video_ad_callback_result.h"
#include "game/services/video_ad_placement.h"
#include "game/services/video_ad_type.h"

namespace game {


class AdController : public engine::Component {
 public:
  AnalyticsController* _analyticsController = nullptr;
  VideoAdCallbackResult _videoAdCallbackResult = VideoAdCallbackResult::none;
  VideoAdPlacement _videoAdPlacement = VideoAdPlacement::hint;
  InterstitialAdDelegate _interstitialWatchedDelegate;
  std::string interstitialAdUnitId;
  int32_t interstitialRetryAttempt = 0;
  std::string rewardAdUnitId;
  int32_t rewardRetryAttempt = 0;
  RewardAdDelegate rewardEarned;
  bool rewardAdMutex = false;

  static void describe(engine::TypeBuilder<AdController>& t) {
    t.inject("_analyticsController", &AdController::_analyticsController);
    t.field("interstitialAdUnitId", &AdController::interstitialAdUnitId);
    t.field("rewardAdUnitId", &AdController::rewardAdUnitId);
  }

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

  void ShowInterstitial(VideoAdPlacement videoAdPlacement, InterstitialAdDelegate interstitialWatchedDelegate);
  void ShowRewardAd(VideoAdPlacement videoAdPlacement, RewardAdDelegate rewardEarnedFunc);
  void LoadInterstitial();
  void LoadRewardedAd();

  // Seconds to wait before loading again after the n-th failed load in a row.
  static double RetryDelay(int32_t retryAttempt);

 private:
  engine::IAdNetwork& Ads() const;
  void Subscribe(bool on);
  void AnswerInterstitial();
  void SendInterstitialReport();
  void SendRewardedAnswer();
  engine::Routine LoadAgainAfter(double delay, VideoAdType kind);

  void OnInterstitialLoaded(const std::string& adUnitId, const engine::AdInfo& info);
  void OnInterstitialLoadFailed(const std::string& adUnitId, const engine::AdError& error);
  void OnInterstitialDisplayed(const std::string& adUnitId, const engine::AdInfo& info);
  void OnInterstitialClicked(const std::string& adUnitId, const engine::AdInfo& info);
  void OnInterstitialRevenuePaid(const std::string& adUnitId, const engine::AdInfo& info);
  void OnInterstitialFailedToDisplay(const std::string& adUnitId, const engine::AdError& error,
                                     const engine::AdInfo& info);
  void OnInterstitialHidden(const std::string& adUnitId, const engine::AdInfo& info);

  void OnRewardedLoaded(const std::string& adUnitId, const engine::AdInfo& info);
  void OnRewardedLoadFailed(const std::string& adUnitId, const engine::AdError& error);
  void OnRewardedDisplayed(const std::string& adUnitId, const engine::AdInfo& info);
  void OnRewardedClicked(const std::string& adUnitId, const engine::AdInfo& info);
  void OnRewardedRevenuePaid(const std::string& adUnitId, const engine::AdInfo& info);
  void OnRewardedFailedToDisplay(const std::string& adUnitId, const engine::AdError& error,
                                 const engine::AdInfo& info);
  void OnRewardedHidden(const std::string& adUnitId, const engine::AdInfo& info);
  void OnRewardedReceivedReward(const std::string& adUnitId, const engine::AdReward& reward,
                                const engine::AdInfo& info);

  engine::IAdNetwork* _subscribedTo = nullptr;
};

}  // namespace game
