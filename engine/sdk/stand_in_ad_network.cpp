/*
 * Plays ad loads and shows from a queue of timed callbacks. A request moves its unit through Idle,
 * Loading, Ready and Showing and schedules the outcome; no event is raised until pollEvents brings
 * the clock up to the due time. The callbacks set the next phase and raise the format's events, so
 * a handler may start another load or show from inside an event.
 */
#include "engine/sdk/stand_in_ad_network.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace engine {

void StandInAdNetwork::initialize() {
  // `initializing_` covers the wait, so a second call before the event does not schedule another
  // one.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  schedule(script_.initDelay, [this] {
    initializing_ = false;
    initialized_ = true;
    initializationFinished.raise();
  });
}

StandInAdNetwork::UnitPhase StandInAdNetwork::phase(AdFormat format, const std::string& adUnitId) const {
  auto it = units_.find({format, adUnitId});
  return it == units_.end() ? UnitPhase::Idle : it->second;
}

bool StandInAdNetwork::isReady(AdFormat format, const std::string& adUnitId) const {
  return phase(format, adUnitId) == UnitPhase::Ready;
}

bool StandInAdNetwork::isShowing(AdFormat format, const std::string& adUnitId) const {
  return phase(format, adUnitId) == UnitPhase::Showing;
}

AdInfo StandInAdNetwork::infoFor(AdFormat format, const std::string& adUnitId) const {
  return AdInfo{adUnitId, format, "StandIn", 0};
}

void StandInAdNetwork::load(AdFormat format, const std::string& adUnitId) {
  // Ignored requests are counted too.
  ++loadRequests_[static_cast<int>(format)];
  UnitPhase& unit = units_[{format, adUnitId}];
  // One advertisement per unit: a unit that is loading, loaded or on screen keeps it.
  if (unit != UnitPhase::Idle) return;
  unit = UnitPhase::Loading;
  // The outcome is fixed here, so a setScript call during the delay does not change it.
  const bool fails = script_.mode == AdMode::NotAvailable;
  schedule(script_.loadDelay, [this, format, adUnitId, fails] {
    AdUnitEvents& e = events(format);
    if (fails) {
      // Idle is set before the event, so a loadFailed handler can call load again without being
      // ignored.
      units_[{format, adUnitId}] = UnitPhase::Idle;
      e.loadFailed.raise(adUnitId, AdError{204, "No Fill"});
    } else {
      units_[{format, adUnitId}] = UnitPhase::Ready;
      e.loaded.raise(adUnitId, infoFor(format, adUnitId));
    }
  });
}

void StandInAdNetwork::show(AdFormat format, const std::string& adUnitId) {
  const AdInfo info = infoFor(format, adUnitId);
  const double d = script_.displayDelay;
  const UnitPhase current = phase(format, adUnitId);
  if (current != UnitPhase::Ready || script_.failsToDisplay) {
    // `current` keeps the phase from before this change, which lets the error below tell a failed
    // display from an empty unit.
    if (current == UnitPhase::Ready) units_[{format, adUnitId}] = UnitPhase::Idle;  // used up
    const AdError error = current == UnitPhase::Showing ? AdError{-23, "Already showing"}
                        : current == UnitPhase::Ready   ? AdError{-1, "Display failed"}
                                                        : AdError{-24, "Ad not ready"};
    schedule(d, [this, format, adUnitId, error, info] {
      events(format).failedToDisplay.raise(adUnitId, error, info);
    });
    return;
  }
  // Set at once, not when displayed is raised, so a second show during displayDelay is answered
  // with "Already showing".
  units_[{format, adUnitId}] = UnitPhase::Showing;
  const AdNetworkScript s = script_;
  schedule(d, [this, format, adUnitId, info, clicks = s.clicks] {
    AdUnitEvents& e = events(format);
    e.displayed.raise(adUnitId, info);
    e.revenuePaid.raise(adUnitId, info);
    if (clicks) e.clicked.raise(adUnitId, info);
  });
  const bool canceled = s.mode == AdMode::Canceled;
  const double onScreen = canceled ? s.cancelDelay : s.watchDuration;
  // With the default delays a show at 10.0 is displayed at 10.2 and hidden at 11.2, or at 10.5
  // when canceled. With no time on screen both callbacks fall due together, and the sequence
  // number keeps displayed first.
  schedule(d + onScreen, [this, format, adUnitId, info, canceled, reward = AdReward{s.rewardLabel, s.rewardAmount}] {
    AdUnitEvents& e = events(format);
    if (format == AdFormat::Rewarded && !canceled) e.rewardReceived.raise(adUnitId, reward, info);
    units_[{format, adUnitId}] = UnitPhase::Idle;
    e.hidden.raise(adUnitId, info);
  });
}

void StandInAdNetwork::schedule(double delay, std::function<void()> fire) {
  // Due times count from the last polled clock; a negative delay counts as zero.
  queue_.push_back(Pending{now_ + std::max(0.0, delay), nextSequence_++, std::move(fire)});
}

void StandInAdNetwork::pollEvents(double now) {
  // An earlier time than the last one leaves the clock where it is.
  now_ = std::max(now_, now);
  // Events raised here may schedule more (a hidden advertisement is loaded again);
  // those due by now fire in the same call, in order of due time, then of scheduling.
  while (true) {
    auto next = std::min_element(queue_.begin(), queue_.end(), [](const Pending& a, const Pending& b) {
      return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    if (next == queue_.end() || next->due > now_) return;
    // Moved out and erased before the call: the callback may schedule more, which can reallocate
    // `queue_` and invalidate `next`, and a callback that throws is not run again.
    auto fire = std::move(next->fire);
    queue_.erase(next);
    try {
      fire();
    } catch (const std::exception& ex) {
      Log::error("Exception in an ad network handler: {0}", ex.what());
    }
  }
}

}  // namespace engine
