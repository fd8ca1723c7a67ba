// The ad-network stand-in inside a real world: what it raises, in which order and at
// which time of the world's clock, for each mode of `--ads`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/sdk/sdk_services.h"
#include "engine/sdk/stand_in_ad_network.h"

namespace {

using engine::AdFormat;
using engine::AdMode;

// The tests script the ad network, step a world in frames of this length and compare the whole
// event log, which checks order and timing together. Delays are therefore read as frame counts:
// 0.5 s is 10 frames.
constexpr float kFrame = 0.05f;

// A world with the SDK services, recording every ad event with the time it arrived.
class AdNetworkWorld : public ::testing::Test {
 protected:
  // Puts the script straight into the settings and subscribes to the events of both ad formats.
  // Call it before anything else in a test, because sdk and ads are null until it has run.
  void start(engine::AdNetworkScript script) {
    engine::SdkSettings settings;
    settings.ads = script;
    sdk = &world.addSystem<engine::SdkServices>(world, settings);
    ads = dynamic_cast<engine::StandInAdNetwork*>(&sdk->ads());
    ASSERT_NE(ads, nullptr);
    // Both formats are watched, with their own prefix, so an event raised for the wrong kind would
    // turn up in the log and break the comparison.
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      const std::string k = f == AdFormat::Interstitial ? "i." : "r.";
      engine::AdUnitEvents& e = ads->events(f);
      // The prefix is captured by value because it is a local of this loop, while the callback
      // runs in later frames.
      e.loaded.subscribe(this, [this, k](const std::string& unit, const engine::AdInfo&) { note(k + "loaded " + unit); });
      e.loadFailed.subscribe(this, [this, k](const std::string&, const engine::AdError&) { note(k + "loadFailed"); });
      e.displayed.subscribe(this, [this, k](const std::string&, const engine::AdInfo&) { note(k + "displayed"); });
      e.clicked.subscribe(this, [this, k](const std::string&, const engine::AdInfo&) { note(k + "clicked"); });
      e.revenuePaid.subscribe(this, [this, k](const std::string&, const engine::AdInfo&) { note(k + "revenuePaid"); });
      e.hidden.subscribe(this, [this, k](const std::string&, const engine::AdInfo&) { note(k + "hidden"); });
      e.failedToDisplay.subscribe(
          this, [this, k](const std::string&, const engine::AdError&, const engine::AdInfo&) { note(k + "failedToDisplay"); });
      e.rewardReceived.subscribe(this, [this, k](const std::string&, const engine::AdReward& r, const engine::AdInfo&) {
        note(k + "reward " + r.label + " " + std::to_string(r.amount));
      });
    }
  }
  // Adds the current frame number, so "i.hidden" noted in frame 32 becomes "i.hidden @32".
  void note(const std::string& what) { log.push_back(what + " @" + std::to_string(frames)); }
  void run(int count) {
    for (int i = 0; i < count; ++i) {
      // Counting before the frame runs makes events of the first frame read "@1".
      ++frames;
      world.runFrame(kFrame);
    }
  }

  engine::World world;
  // Both pointers are borrowed from the world's services and are not freed here.
  engine::SdkServices* sdk = nullptr;
  engine::StandInAdNetwork* ads = nullptr;
  std::vector<std::string> log;
  int frames = 0;
};

// Delays in whole frames of 0.05 s keep the expected frame numbers exact.
engine::AdNetworkScript script(AdMode mode) {
  engine::AdNetworkScript s;
  s.mode = mode;
  s.loadDelay = 0.5;      // 10 frames
  s.displayDelay = 0.2;   // 4 frames
  s.watchDuration = 1.0;  // 20 frames
  s.cancelDelay = 0.3;    // 6 frames
  return s;
}

TEST_F(AdNetworkWorld, WatchedRewardedVideoPlaysToTheRewardThenHides) {
  start(script(AdMode::Watched));
  ads->load(AdFormat::Rewarded, "R1");
  EXPECT_FALSE(ads->isReady(AdFormat::Rewarded, "R1"));
  // Nine frames are 0.45 s, one frame short of the load delay.
  run(9);
  EXPECT_FALSE(ads->isReady(AdFormat::Rewarded, "R1"));
  run(1);
  ASSERT_TRUE(ads->isReady(AdFormat::Rewarded, "R1"));
  EXPECT_FALSE(ads->isReady(AdFormat::Interstitial, "R1"));  // kinds are kept apart
  // Showing uses up the loaded advertisement at once, and it counts as showing from this call on,
  // although the displayed event comes four frames later.
  ads->show(AdFormat::Rewarded, "R1");
  EXPECT_FALSE(ads->isReady(AdFormat::Rewarded, "R1"));
  EXPECT_TRUE(ads->isShowing(AdFormat::Rewarded, "R1"));
  run(30);
  // Loaded at 10, displayed at 10 + 4 = 14, rewarded at 14 + 20 = 34. The reward must come before
  // the hidden event of the same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"r.loaded R1 @10", "r.displayed @14", "r.revenuePaid @14",
                                           "r.reward reward 1 @34", "r.hidden @34"}));
  EXPECT_FALSE(ads->isShowing(AdFormat::Rewarded, "R1"));
}

TEST_F(AdNetworkWorld, CanceledAdvertisementsCloseEarlyWithoutReward) {
  auto s = script(AdMode::Canceled);
  s.clicks = true;
  start(s);
  ads->load(AdFormat::Rewarded, "R1");
  ads->load(AdFormat::Interstitial, "I1");
  run(10);
  ads->show(AdFormat::Rewarded, "R1");
  run(12);
  // The first advertisement closed at 10 + 4 + 6 = 20, so this call in frame 22 meets no other on
  // screen. It is displayed at 26 and hidden at 32.
  ads->show(AdFormat::Interstitial, "I1");
  run(12);
  EXPECT_EQ(log, (std::vector<std::string>{"r.loaded R1 @10", "i.loaded I1 @10", "r.displayed @14", "r.revenuePaid @14",
                                           "r.clicked @14", "r.hidden @20", "i.displayed @26", "i.revenuePaid @26",
                                           "i.clicked @26", "i.hidden @32"}));
}

TEST_F(AdNetworkWorld, NotAvailableFailsEveryLoadAndAShowOfNothingFailsToDisplay) {
  start(script(AdMode::NotAvailable));
  ads->load(AdFormat::Interstitial, "I1");
  ads->load(AdFormat::Interstitial, "I1");  // already loading: one answer only
  run(10);
  EXPECT_FALSE(ads->isReady(AdFormat::Interstitial, "I1"));
  ads->show(AdFormat::Interstitial, "I1");
  run(10);
  // The show in frame 10 has nothing loaded, yet its failure still waits out the display delay: 10
  // + 4 = 14. The second load gets no answer of its own but is counted as a request.
  EXPECT_EQ(log, (std::vector<std::string>{"i.loadFailed @10", "i.failedToDisplay @14"}));
  EXPECT_EQ(ads->loadRequests(AdFormat::Interstitial), 2);
}

TEST_F(AdNetworkWorld, ScriptedDisplayFailureUsesUpTheLoadedAdvertisement) {
  auto s = script(AdMode::Watched);
  // Loading succeeds here and only the display fails, which sets this case apart from
  // NotAvailable.
  s.failsToDisplay = true;
  start(s);
  ads->load(AdFormat::Interstitial, "I1");
  run(10);
  ads->show(AdFormat::Interstitial, "I1");
  EXPECT_FALSE(ads->isReady(AdFormat::Interstitial, "I1"));
  run(10);
  EXPECT_EQ(log, (std::vector<std::string>{"i.loaded I1 @10", "i.failedToDisplay @14"}));
}

TEST_F(AdNetworkWorld, InitialisationFinishesOnceOnTheNextFrame) {
  start(script(AdMode::Watched));
  int finished = 0;
  ads->initializationFinished.subscribe(this, [&finished] { ++finished; });
  ads->setSdkKey("key");
  ads->setUserId("USER_ID");
  ads->initialize();
  ads->initialize();
  EXPECT_FALSE(ads->isInitialized());  // never raised from inside the call
  EXPECT_EQ(finished, 0);
  // One frame is enough to finish. The second would reveal a repeated signal caused by the second
  // initialize() call.
  run(2);
  EXPECT_TRUE(ads->isInitialized());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(ads->userId(), "USER_ID");
}

TEST_F(AdNetworkWorld, AdvertisementsRunOnTheUnscaledClockWhileTheGameIsFrozen) {
  start(script(AdMode::Watched));
  // Scaled time stands still from here on, so a load that relied on it would never finish.
  world.time().setTimeScale(0);
  ads->load(AdFormat::Interstitial, "I1");
  run(10);
  EXPECT_TRUE(ads->isReady(AdFormat::Interstitial, "I1"));
}

}  // namespace
