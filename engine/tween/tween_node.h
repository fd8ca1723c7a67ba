#pragma once
// The timeline of one tween or sequence (internal; use the Tween handle).
//
// A tween's playhead runs from 0 to its full duration (cycle duration x loops; endless
// with loops -1), after its start delay. Moving the playhead fires, in this order:
// start (the first move after creation or a rewind), the nested steps, update, then
// complete when the end is reached. Rewind fires when the playhead of a tween that
// has played returns to 0 (rewind, restart, a sequence beginning a new cycle, a
// back-and-forth sequence playing back over it).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_settings.h"

namespace engine::detail {

class TweenNode {
 public:
  virtual ~TweenNode() = default;

  // Settings.
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  TweenPhase phase = TweenPhase::Update;
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;
  std::function<void()> onStart, onUpdate, onComplete, onRewind;
  std::shared_ptr<LifeToken> link;  // the tween dies quietly with what it is linked to

  // State.
  bool killed = false;
  bool playing = true;
  bool started = false;
  bool completed = false;
  bool nested = false;     // owned by a sequence
  bool captured = false;   // start values taken (once, at the first start)
  double delayLeft = 0;
  double position = 0;

  virtual double cycleDuration() const = 0;
  int loopCount() const { return loops == 0 ? 1 : loops; }
  bool endless() const { return loops < 0 && cycleDuration() > 0; }
  double fullDuration() const;
  int64_t cycleOf(double t) const;

  // Top level: spends the delay, then moves the playhead by `dt`.
  void advance(double dt);
  // Moves the playhead to `t`, firing callbacks (see the top of the file).
  void seek(double t) { seek(t, t >= position); }
  void seek(double t, bool forward);
  // Back to the start (values too), ready to start again; fires rewind if it had played.
  void rewind();
  void restart(bool includeDelay);
  // Jumps to the end (not for endless tweens).
  void finish();

 protected:
  virtual void captureStart() {}
  // Shows the state `cycleTime` into cycle `cycle`.
  virtual void evaluate(double cycleTime, int64_t cycle) = 0;
  // A restarting loop begins cycle `cycle` again from its start.
  virtual void cycleRestarted() {}
  // The playhead went back to 0 by rewind().
  virtual void rewound() {}
  bool backwards(int64_t cycle) const { return loopType == LoopType::Yoyo && (cycle % 2) == 1; }
};

// A value driven from a start to an end through a function of the eased progress.
class ValueTweenNode : public TweenNode {
 public:
  double duration = 0;
  std::function<void()> capture;            // remembers the start value
  std::function<void(float eased)> apply;  // sets the value at the eased progress

  double cycleDuration() const override { return duration; }

 protected:
  void captureStart() override {
    if (capture) capture();
  }
  void evaluate(double cycleTime, int64_t cycle) override;
  void rewound() override;
};

class SequenceNode : public TweenNode {
 public:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenNode> tween;  // or a callback
    std::function<void()> callback;
    bool fired = false;
  };

  double cycleDuration() const override { return length; }
  void add(double at, std::shared_ptr<TweenNode> tween);
  void addCallback(double at, std::function<void()> callback);

  double length = 0;
  std::vector<Item> items;  // by start time, insertion order among equals

 protected:
  void evaluate(double cycleTime, int64_t cycle) override;
  void cycleRestarted() override { rewindItems(); }
  void rewound() override { rewindItems(); }

 private:
  void moveItems(double local);
  void rewindItems();
  double cursor_ = 0;
};

}  // namespace engine::detail
