/*
 * Runs the playhead of a single tween or a sequence. A top-level node is advanced by elapsed time,
 * which spends the delay and then seeks; seeking turns the position into a cycle and a time within
 * it, and evaluates that. A value tween turns the result into eased progress, while a sequence
 * turns it into seeks on its children, so nested nodes take the same path without their own
 * advance. Callbacks may kill or restart the node, so its state is read again after they run.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine::detail {
namespace {
// A frame that spans more cycles than this (a stall, a tiny cycle) skips the extra
// ones instead of replaying every one of them.
constexpr int64_t kMaxCyclesPerMove = 64;
}  // namespace

// A zero-length cycle is tested before the loops, so an endless tween of no length has duration 0
// and completes instead of running forever.
double TweenNode::fullDuration() const {
  const double cd = cycleDuration();
  if (cd <= 0) return 0;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return cd * loopCount();
}

// With 3 loops of 2 seconds, 2.0 is in cycle 0, 2.5 in cycle 1, and 6.0 in cycle 2, the last.
int64_t TweenNode::cycleOf(double t) const {
  const double cd = cycleDuration();
  if (cd <= 0) return 0;
  if (!endless() && t >= fullDuration()) return loopCount() - 1;
  // Exactly at a loop boundary the playhead shows the end of the loop just played;
  // the next move goes on into the next one.
  if (t <= 0) return 0;
  return static_cast<int64_t>(std::ceil(t / cd)) - 1;
}

void TweenNode::seek(double t, bool forward) {
  if (killed) return;
  const double full = fullDuration();
  const double cd = cycleDuration();
  t = std::clamp(t, 0.0, full);
  if (forward && !started) {
    started = true;
    // A rewind leaves this flag set, so later starts reuse the first start value instead of
    // reading it again.
    if (!captured) {
      captured = true;
      captureStart();
    }
    if (onStart) onStart();
    if (killed) return;
  }
  if (cd <= 0) {
    evaluate(0, 0);
  } else if (forward) {
    // Each cycle passed is shown at its end before the next begins. With 1-second cycles, going
    // from 0.5 to 2.25 evaluates the ends of cycles 0 and 1, then 0.25 into cycle 2.
    int64_t from = cycleOf(position);
    const int64_t to = cycleOf(t);
    if (to - from > kMaxCyclesPerMove) from = to - kMaxCyclesPerMove;
    for (int64_t c = from; c < to; ++c) {
      evaluate(cd, c);
      if (loopType == LoopType::Restart) cycleRestarted();
      if (killed) return;
    }
    evaluate(t - static_cast<double>(to) * cd, to);
  } else {
    const int64_t c = cycleOf(t);
    evaluate(t - static_cast<double>(c) * cd, c);
  }
  if (killed) return;
  position = t;
  // Leaving the end re-arms the complete callback for the next arrival.
  if (!forward && position < full) completed = false;
  if (onUpdate) onUpdate();
  if (killed) return;
  if (forward && position >= full && !completed) {
    completed = true;
    if (onComplete) onComplete();
  } else if (!forward && position <= 0 && started) {
    started = false;
    if (onRewind) onRewind();
  }
}

void TweenNode::advance(double dt) {
  if (killed || !playing) return;
  if (link && !link->alive) {
    killed = true;
    return;
  }
  if (completed) {
    playing = false;
    return;
  }
  if (delayLeft > 0) {
    delayLeft -= dt;
    if (delayLeft > 0) return;
    // The time left over goes to the playhead: a delay of 0.1 and a step of 0.25 move it by 0.15.
    dt = -delayLeft;
    delayLeft = 0;
  }
  seek(position + dt, true);
  // A complete callback may have restarted the tween; only a finished one stops.
  if (completed) {
    playing = false;
    if (autoKill) killed = true;
  }
}

void TweenNode::rewind() {
  // Taken before the resets below, which would erase the evidence that it had played.
  const bool played = started || position > 0;
  position = 0;
  started = false;
  completed = false;
  rewound();
  if (played && onRewind) onRewind();
}

void TweenNode::restart(bool includeDelay) {
  rewind();
  delayLeft = includeDelay ? delay : 0;
  playing = true;
}

// Skips any delay left, and fires the start callback too if the tween had not started.
void TweenNode::finish() {
  if (endless()) return;
  seek(fullDuration(), true);
}

void ValueTweenNode::evaluate(double cycleTime, int64_t cycle) {
  // Without a duration the progress is 1, so the end value is set at once. A backwards cycle
  // mirrors it: 0.25 becomes 0.75 before easing.
  double f = duration > 0 ? cycleTime / duration : 1.0;
  if (backwards(cycle)) f = 1.0 - f;
  if (apply) apply(evaluateEase(ease, static_cast<float>(f)));
}

void ValueTweenNode::rewound() {
  if (captured && apply) apply(0.0f);
}

void SequenceNode::add(double at, std::shared_ptr<TweenNode> tween) {
  if (!tween) throw std::invalid_argument("the tween to add to the sequence has been killed");
  if (tween.get() == this) throw std::invalid_argument("a sequence cannot contain itself");
  if (tween->nested || tween->started || tween->killed)
    throw std::logic_error("a tween joins one sequence only, before it has started");
  if (tween->loops < 0) {
    Log::warning("An endless tween cannot be part of a sequence; it plays one loop");
    tween->loops = 1;
  }
  tween->nested = true;
  // Measured from the child's settings as they are at this call: at 1, a delay of 0.5 and two
  // 1-second loops reach 3.5.
  length = std::max(length, at + tween->delay + tween->fullDuration());
  Item item;
  item.at = at;
  item.tween = std::move(tween);
  // The upper bound lies after equal times, which keeps insertion order among them.
  auto pos = std::upper_bound(items.begin(), items.end(), at, [](double a, const Item& i) { return a < i.at; });
  items.insert(pos, std::move(item));
}

void SequenceNode::addCallback(double at, std::function<void()> callback) {
  length = std::max(length, at);
  Item item;
  item.at = at;
  item.callback = std::move(callback);
  auto pos = std::upper_bound(items.begin(), items.end(), at, [](double a, const Item& i) { return a < i.at; });
  items.insert(pos, std::move(item));
}

void SequenceNode::evaluate(double cycleTime, int64_t cycle) {
  moveItems(backwards(cycle) ? length - cycleTime : cycleTime);
}

void SequenceNode::moveItems(double local) {
  const bool forward = local >= cursor_;
  cursor_ = local;
  if (forward) {
    for (size_t i = 0; i < items.size() && !killed; ++i) {
      Item& it = items[i];
      if (!it.tween) {
        if (!it.fired && local >= it.at) {
          it.fired = true;
          if (it.callback) it.callback();
        }
        continue;
      }
      TweenNode& c = *it.tween;
      const double ct = local - it.at - c.delay;
      if (ct < 0 && !c.started) continue;  // not reached yet
      const double target = std::clamp(ct, 0.0, c.fullDuration());
      // A child already resting at this point, such as a finished one, is not updated again.
      if (c.started && c.position == target) continue;
      c.seek(target, true);
    }
  } else {
    // Later items are undone first, so where tweens overlap on one value the earliest has the last
    // word.
    for (size_t i = items.size(); i-- > 0 && !killed;) {
      Item& it = items[i];
      if (!it.tween) {
        if (it.fired && local < it.at) {
          it.fired = false;
          if (it.callback) it.callback();
        }
        continue;
      }
      TweenNode& c = *it.tween;
      if (!c.started && c.position <= 0) continue;
      const double target = std::clamp(local - it.at - c.delay, 0.0, c.fullDuration());
      // A target of 0 still goes through, because that seek clears the started flag and fires the
      // rewind callback.
      if (c.position == target && target > 0) continue;
      c.seek(target, false);
    }
  }
}

void SequenceNode::rewindItems() {
  for (size_t i = items.size(); i-- > 0;) {
    Item& it = items[i];
    it.fired = false;
    if (it.tween && (it.tween->started || it.tween->position > 0)) it.tween->rewind();
  }
  cursor_ = 0;
}

}  // namespace engine::detail
