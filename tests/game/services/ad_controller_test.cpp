// The advertisement controller against the ad-network stand-in in a real world: what
// the requester hears, what reaches analytics.jsonl, the retry back-off.
#include <gtest/gtest.h>

#include "services_fixture.h"

namespace {

using engine::AdFormat;
using engine::AdMode;
using game::VideoAdCallbackResult;
using game::VideoAdPlacement;
using services_test::Answers;
using services_test::Rig;
using Results = std::vector<VideoAdCallbackResult>;
using Lines = std::vector<std::string>;

// Drives the advertisement controller with a scripted ad network and checks three outputs for each
// request: the answers the requester gets, the report lines written, and the loads asked for next.
// The script built here fixes how the network behaves, and the rig then runs game time so that
// loads, displays and closings can take place. Interstitial and rewarded ads are loaded and
// retried separately and differ in who is told about a failure. Most scenarios first run long
// enough for a load to finish, since a request made too early finds nothing ready.
engine::AdNetworkScript script(AdMode mode, bool clicks = false, bool failsToDisplay = false) {
  engine::AdNetworkScript s;
  s.mode = mode;
  s.clicks = clicks;
  s.failsToDisplay = failsToDisplay;
  return s;
}

TEST(AdController, StartUpLoadsOneOfEachKindForItsUnitFromTheSettings) {
  Rig rig;
  EXPECT_EQ(rig.ads->interstitialAdUnitId, "0123456789abcdef");
  EXPECT_EQ(rig.ads->rewardAdUnitId, "fedcba9876543210");
  EXPECT_EQ(rig.network->loadRequests(AdFormat::Interstitial), 0);  // before the first frame
  // The network takes 0.5 s to load, so 0.6 s is just enough for both kinds to be ready after a
  // single request each.
  rig.run(0.6);
  EXPECT_EQ(rig.network->loadRequests(AdFormat::Interstitial), 1);
  EXPECT_EQ(rig.network->loadRequests(AdFormat::Rewarded), 1);
  EXPECT_TRUE(rig.network->isReady(AdFormat::Interstitial, "0123456789abcdef"));
  EXPECT_TRUE(rig.network->isReady(AdFormat::Rewarded, "fedcba9876543210"));
}

TEST(AdController, InterstitialWithNothingLoadedAnswersNoneInTheSameCallAndOnlyOnce) {
  Rig rig(script(AdMode::NotAvailable));
  rig.run(0.1);
  Answers answers;
  rig.ads->ShowInterstitial(VideoAdPlacement::next_level, answers.requester());
  // The answer is already there when the call returns; no frame has been run since the request.
  EXPECT_EQ(answers.got, Results{VideoAdCallbackResult::none});
  EXPECT_EQ(rig.adReports(), Lines{"video_ads_available interstitial next_level not_available"});
  rig.run(10);  // loads fail and are retried: the forgotten requester hears nothing more
  EXPECT_EQ(answers.got.size(), 1u);
  EXPECT_EQ(rig.adReports().size(), 1u);
}

TEST(AdController, InterstitialShownDisplayedAndClosedReportsEachStepAndAnswersWatched) {
  Rig rig;
  rig.run(1);
  Answers answers;
  rig.ads->ShowInterstitial(VideoAdPlacement::loose, answers.requester());
  // An interstitial that opens does not answer at once: the requester hears the outcome only when
  // the ad is over, while the first two reports are written immediately.
  EXPECT_TRUE(answers.got.empty());
  EXPECT_EQ(rig.adReports(), (Lines{"video_ads_available interstitial loose success",
                                    "video_ads_started interstitial loose start"}));
  rig.run(2);
  EXPECT_EQ(answers.got, Results{VideoAdCallbackResult::watched});
  EXPECT_EQ(rig.adReports(), (Lines{"video_ads_available interstitial loose success",
                                    "video_ads_started interstitial loose start",
                                    "video_ads_watch interstitial loose watched"}));
  // After closing, the next interstitial is loaded.
  EXPECT_EQ(rig.network->loadRequests(AdFormat::Interstitial), 2);
  rig.run(1);
  EXPECT_TRUE(rig.network->isReady(AdFormat::Interstitial, rig.ads->interstitialAdUnitId));
}

TEST(AdController, InterstitialOutcomeFollowsTheViewer) {
  // Each case gets a fresh rig, so the last report line belongs to this one ad.
  struct Case {
    AdMode mode;
    bool clicks;
    VideoAdCallbackResult answer;
  };
  // A displayed interstitial counts as watched even when closed early; a tap makes it clicked.
  for (const Case c : {Case{AdMode::Canceled, false, VideoAdCallbackResult::watched},
                       Case{AdMode::Watched, true, VideoAdCallbackResult::clicked}}) {
    Rig rig(script(c.mode, c.clicks));
    rig.run(1);
    Answers answers;
    rig.ads->ShowInterstitial(VideoAdPlacement::next_level, answers.requester());
    rig.run(2);
    EXPECT_EQ(answers.got, Results{c.answer});
    // The report ends with the name of the very value the requester received, so for interstitials
    // the two cannot disagree.
    EXPECT_EQ(rig.adReports().back(), std::string("video_ads_watch interstitial next_level ") + game::NameOf(c.answer));
  }
}

TEST(AdController, RewardedOutcomesAndWhoHearsThem) {
  struct Case {
    AdMode mode;
    bool clicks;
    const char* watchResult;
    Results answers;
  };
  // The report and the answer are listed separately because they can differ: a canceled or clicked
  // rewarded ad is reported, yet its requester gets an empty list of answers.
  const Case cases[] = {
      {AdMode::Watched, false, "watched", {VideoAdCallbackResult::watched}},
      // Closed before the reward: reported as canceled, the requester is not called.
      {AdMode::Canceled, false, "canceled", {}},
      // A tap before the reward: the reward still makes it watched.
      {AdMode::Watched, true, "watched", {VideoAdCallbackResult::watched}},
      {AdMode::Canceled, true, "clicked", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::adModeName(c.mode)) + (c.clicks ? " with a click" : ""));
    Rig rig(script(c.mode, c.clicks));
    rig.run(1);
    Answers answers;
    rig.ads->ShowRewardAd(VideoAdPlacement::hint, answers.requester());
    // The flag is held from the request until the ad is over. It has to be released in the cases
    // that call nobody as well, or later rewarded requests would be turned away.
    EXPECT_TRUE(rig.ads->rewardAdMutex);
    rig.run(2);
    EXPECT_EQ(answers.got, c.answers);
    EXPECT_FALSE(rig.ads->rewardAdMutex);
    EXPECT_EQ(rig.adReports(), (Lines{"video_ads_available rewarded hint success", "video_ads_started rewarded hint start",
                                      std::string("video_ads_watch rewarded hint ") + c.watchResult}));
  }
}

TEST(AdController, RewardedWithNothingReadyAnswersNotAvailableAtOnceWithoutAWatchReport) {
  Rig rig(script(AdMode::NotAvailable));
  rig.run(1);
  Answers answers;
  rig.ads->ShowRewardAd(VideoAdPlacement::skip, answers.requester());
  // A rewarded request with nothing ready answers not_available, whereas an interstitial in the
  // same position answers none.
  EXPECT_EQ(answers.got, Results{VideoAdCallbackResult::not_available});
  EXPECT_FALSE(rig.ads->rewardAdMutex);
  EXPECT_EQ(rig.adReports(), Lines{"video_ads_available rewarded skip not_available"});
  // Not locked out: the next request is handled and answered again.
  rig.ads->ShowRewardAd(VideoAdPlacement::hint, answers.requester());
  EXPECT_EQ(answers.got.size(), 2u);
}

TEST(AdController, RewardedRequestWhileOneIsOnScreenChangesNothing) {
  Rig rig;
  rig.run(1);
  Answers first, second;
  rig.ads->ShowRewardAd(VideoAdPlacement::loose, first.requester());
  // Half a second in, the first ad is still on screen, so the second request meets a held flag.
  rig.run(0.5);
  const auto before = rig.adReports();
  rig.ads->ShowRewardAd(VideoAdPlacement::skip, second.requester());
  EXPECT_EQ(rig.adReports(), before);
  // The placement must not be overwritten by the refused request, because the closing report reads
  // it: the final line still has to say loose, not skip.
  EXPECT_EQ(rig.ads->_videoAdPlacement, VideoAdPlacement::loose);
  rig.run(2);
  EXPECT_EQ(first.got, Results{VideoAdCallbackResult::watched});
  // The refused requester gets no answer at all, not even not_available, so a caller cannot count
  // on being called back.
  EXPECT_TRUE(second.got.empty());
  EXPECT_EQ(rig.adReports().back(), "video_ads_watch rewarded loose watched");
}

TEST(AdController, DisplayFailureAnswersTheInterstitialButNotTheRewardedRequester) {
  // The ads load normally and fail only when they are to be shown, so both requests get past the
  // availability check.
  Rig rig(script(AdMode::Watched, false, true));
  rig.run(1);
  Answers interstitial, rewarded;
  rig.ads->ShowInterstitial(VideoAdPlacement::next_level, interstitial.requester());
  rig.run(1);
  EXPECT_EQ(interstitial.got, Results{VideoAdCallbackResult::none});
  rig.ads->ShowRewardAd(VideoAdPlacement::hint, rewarded.requester());
  rig.run(1);
  EXPECT_TRUE(rewarded.got.empty());
  // The failed display must release the flag even though the requester is not told; otherwise no
  // further rewarded ad could be shown.
  EXPECT_FALSE(rig.ads->rewardAdMutex);
  // Nothing was on screen, so neither kind may leave a watch line in the reports.
  for (const auto& r : rig.adReports()) EXPECT_EQ(r.find("video_ads_watch"), std::string::npos) << r;
  // Both kinds are loaded again.
  EXPECT_EQ(rig.network->loadRequests(AdFormat::Interstitial), 2);
  // One load from start-up plus one after the failed display makes two.
  EXPECT_EQ(rig.network->loadRequests(AdFormat::Rewarded), 2);
}

TEST(AdController, RetryDelayDoublesUpToSixtyFourSeconds) {
  // The delay is 2 to the power of the attempt, with the exponent held at 6: attempt 3 gives 8 s,
  // attempt 6 gives 64 s, and attempts 7 and 40 stay at 64 s.
  const std::pair<int, double> table[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {40, 64}};
  for (const auto& [attempt, delay] : table) EXPECT_DOUBLE_EQ(game::AdController::RetryDelay(attempt), delay) << attempt;
}

TEST(AdController, FailedLoadsAreRetriedWithBackOffOfGameTimeAndALoadResetsTheCount) {
  Rig rig(script(AdMode::NotAvailable));
  // The game time of every rewarded load request, read frame by frame.
  std::vector<double> requests;
  int seen = 0;
  // The loop ends at the ninth request, which closes eight waiting periods. The frame limit only
  // keeps the test from running forever if the retries stop.
  for (int frame = 0; frame < 6000 && requests.size() < 9; ++frame) {
    rig.world.runFrame(Rig::kFrame);
    // The counter is compared after each frame, and every new request is stamped with the current
    // game time, so a time can be late by up to a frame.
    for (; seen < rig.network->loadRequests(AdFormat::Rewarded); ++seen) requests.push_back(rig.world.time().time());
  }
  ASSERT_EQ(requests.size(), 9u);
  // Each load fails after the stand-in's 0.5 s, then waits 2, 4, 8, 16, 32, 64, 64, 64 s.
  const double waits[] = {2, 4, 8, 16, 32, 64, 64, 64};
  // Nine requests leave eight gaps, and gap i follows failure i + 1. The first should be 0.5 + 2 =
  // 2.5 s and the last 0.5 + 64 = 64.5 s; two frames of slack cover the rounding of the failure
  // and of the timer to whole frames.
  for (size_t i = 0; i + 1 < requests.size(); ++i)
    EXPECT_NEAR(requests[i + 1] - requests[i], 0.5 + waits[i], 2 * Rig::kFrame) << "after failure " << i + 1;
  // The ninth load has only just been requested, so eight failures are counted so far.
  EXPECT_EQ(rig.ads->rewardRetryAttempt, 8);

  auto s = rig.network->script();
  s.mode = AdMode::Watched;
  rig.network->setScript(s);
  // Even if the load under way still fails, the next one is finished after 0.5 + 64 + 0.5 = 65 s,
  // so 70 s are enough for a success, which sets the counter back to zero.
  rig.run(70);
  EXPECT_EQ(rig.ads->rewardRetryAttempt, 0);
  EXPECT_EQ(rig.ads->interstitialRetryAttempt, 0);
  EXPECT_TRUE(rig.network->isReady(AdFormat::Rewarded, rig.ads->rewardAdUnitId));
}

TEST(AdController, DestroyedControllerNoLongerListensToTheNetwork) {
  Rig rig;
  // After 0.1 s the loads have been requested but not finished, so their results arrive when the
  // controller is already gone.
  rig.run(0.1);
  rig.world.destroy(*rig.ads);
  rig.run(1);  // the loads it asked for answer into nothing
  EXPECT_TRUE(rig.network->isReady(AdFormat::Rewarded, "fedcba9876543210"));
  // A handler left behind would be called on a destroyed object when the load finishes, so the
  // controller has to unsubscribe as it is destroyed.
  EXPECT_EQ(rig.network->events(AdFormat::Rewarded).loaded.handlerCount(), 0u);
}

}  // namespace
