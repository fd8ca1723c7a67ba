#pragma once
// Handles to tweens. A handle never dangles: once its tween is killed, or completes
// without being kept, every call on it does nothing and every query reads as killed.
//
//   auto t = tween::to([&] { return time.timeScale(); }, [&](float v) { time.setTimeScale(v); }, 0.07f, 1.0f)
//                .setEase(Ease::OutQuint).setPhase(TweenPhase::LateUpdate).setUnscaled()
//                .setKeepAfterCompletion().onComplete([this] { timeFreezed.raise(); });
//   t.pause();
//   ...
//   t.restart();  // from the beginning, delay included
//
// Settings may be changed at any time; a tween that has joined a sequence is driven by
// it, and its play, pause, restart, rewind, complete and kill calls do nothing.
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_settings.h"

namespace engine {

namespace detail {
class TweenNode;
class SequenceNode;
}  // namespace detail

class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<detail::TweenNode>& node) : node_(node) {}

  // Settings (chainable). The ease does not apply to sequences, which run linearly.
  Tween& setEase(Ease ease);
  Tween& setDelay(float seconds);                                  // before the first start and after a restart
  Tween& setLoops(int count, LoopType type = LoopType::Restart);   // -1: endless
  Tween& setPhase(TweenPhase phase);
  Tween& setUnscaled(bool unscaled = true);                        // real time, whatever the time scale
  Tween& setKeepAfterCompletion(bool keep = true);                 // stays restartable after its end
  Tween& setRelative(bool relative = true);                        // the end is an offset from the start
  // The tween dies quietly (no complete callback) when the linked object is destroyed.
  Tween& setLink(const std::shared_ptr<LifeToken>& life);
  template <typename T>
  Tween& setLink(const Ref<T>& target) {
    return setLink(target.lifeToken());
  }

  // Callbacks (chainable; one of each kind, a later one replaces the earlier).
  Tween& onStart(std::function<void()> callback);
  Tween& onUpdate(std::function<void()> callback);
  Tween& onComplete(std::function<void()> callback);
  Tween& onRewind(std::function<void()> callback);

  // Control.
  Tween& play();
  Tween& pause();
  Tween& restart(bool includeDelay = true);
  Tween& rewind();  // back to the start values, paused
  Tween& complete();  // jumps to the end (complete callback included); not for endless tweens
  void kill();

  // Queries.
  bool isActive() const;  // not killed (kept completed tweens are active)
  bool isPlaying() const;
  bool isComplete() const;
  float elapsed() const;       // the playhead, loops included, delay excluded
  float duration() const;      // one cycle
  float fullDuration() const;  // all loops; infinity when endless
  explicit operator bool() const { return isActive(); }
  bool operator==(const Tween& other) const { return lock() == other.lock(); }

  // For a routine: co_await tween.waitForCompletion() resumes once it has completed or been killed.
  WaitAwaiter waitForCompletion() const;

  std::shared_ptr<detail::TweenNode> node() const { return lock(); }

 protected:
  std::shared_ptr<detail::TweenNode> lock() const;
  std::shared_ptr<detail::TweenNode> controllable() const;  // live and not inside a sequence
  std::weak_ptr<detail::TweenNode> node_;
};

// A timeline of tweens and callbacks. Appended items follow the sequence's current
// end; inserted ones start at a given time and may overlap others.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<detail::SequenceNode>& node);

  // A tween joins one sequence only, before it has started (throws otherwise).
  Sequence& append(const Tween& tween);
  Sequence& insert(float atSeconds, const Tween& tween);
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> callback);
  Sequence& insertCallback(float atSeconds, std::function<void()> callback);

 private:
  std::shared_ptr<detail::SequenceNode> sequence() const;
};

}  // namespace engine
