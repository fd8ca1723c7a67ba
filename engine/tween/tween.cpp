/*
 * Implements the handles through which callers configure and control tween nodes. A handle holds a
 * weak reference, so calls on a node that is gone or killed do nothing and queries return false or
 * 0. Settings and queries go through lock(), while playback control goes through controllable(),
 * which also refuses nested nodes. Sequence adds tweens, gaps and callbacks at times measured
 * against its current length.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/tween/tween_node.h"

namespace engine {

std::shared_ptr<detail::TweenNode> Tween::lock() const {
  auto node = node_.lock();
  // A killed node may still exist for a while; treating it as gone makes a kill visible to all
  // handles at once.
  return node && !node->killed ? node : nullptr;
}

std::shared_ptr<detail::TweenNode> Tween::controllable() const {
  auto node = lock();
  return node && !node->nested ? node : nullptr;
}

Tween& Tween::setEase(Ease ease) {
  if (auto n = lock()) n->ease = ease;
  return *this;
}
Tween& Tween::setDelay(float seconds) {
  if (auto n = lock()) {
    // `delayLeft` is the running countdown. Once the tween has started only the stored delay
    // changes, and rewind uses it later.
    if (!n->started) n->delayLeft = seconds > 0 ? seconds : 0;
    n->delay = seconds > 0 ? seconds : 0;
  }
  return *this;
}
Tween& Tween::setLoops(int count, LoopType type) {
  if (auto n = lock()) {
    // Any negative count is stored as -1.
    n->loops = count < 0 ? -1 : count;
    n->loopType = type;
  }
  return *this;
}
Tween& Tween::setPhase(TweenPhase phase) {
  if (auto n = lock()) n->phase = phase;
  return *this;
}
Tween& Tween::setUnscaled(bool unscaled) {
  if (auto n = lock()) n->unscaled = unscaled;
  return *this;
}
Tween& Tween::setKeepAfterCompletion(bool keep) {
  if (auto n = lock()) n->autoKill = !keep;
  return *this;
}
Tween& Tween::setRelative(bool relative) {
  if (auto n = lock()) n->relative = relative;
  return *this;
}
Tween& Tween::setLink(const std::shared_ptr<LifeToken>& life) {
  if (auto n = lock()) n->link = life;
  return *this;
}
Tween& Tween::onStart(std::function<void()> callback) {
  if (auto n = lock()) n->onStart = std::move(callback);
  return *this;
}
Tween& Tween::onUpdate(std::function<void()> callback) {
  if (auto n = lock()) n->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::onComplete(std::function<void()> callback) {
  if (auto n = lock()) n->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::onRewind(std::function<void()> callback) {
  if (auto n = lock()) n->onRewind = std::move(callback);
  return *this;
}

Tween& Tween::play() {
  // A completed tween is not set playing again by this call.
  if (auto n = controllable(); n && !n->completed) n->playing = true;
  return *this;
}
Tween& Tween::pause() {
  if (auto n = controllable()) n->playing = false;
  return *this;
}
Tween& Tween::restart(bool includeDelay) {
  if (auto n = controllable()) n->restart(includeDelay);
  return *this;
}
Tween& Tween::rewind() {
  if (auto n = controllable()) {
    n->rewind();
    // The full delay is put back, so a tween with a 0.5 s delay waits all of it again after the
    // next play.
    n->delayLeft = n->delay;
    n->playing = false;
  }
  return *this;
}
Tween& Tween::complete() {
  if (auto n = controllable()) {
    n->finish();
    // The node decides in finish() whether it has completed; if not, it is neither stopped nor
    // killed here.
    if (n->completed) {
      n->playing = false;
      // From here on further calls chained on this handle have no effect, unless
      // setKeepAfterCompletion was used.
      if (n->autoKill) n->killed = true;
    }
  }
  return *this;
}
void Tween::kill() {
  if (auto n = controllable()) n->killed = true;
}

bool Tween::isActive() const { return lock() != nullptr; }
bool Tween::isPlaying() const {
  auto n = lock();
  // A nested tween reports false even while its sequence runs.
  return n && !n->nested && n->playing && !n->completed;
}
bool Tween::isComplete() const {
  auto n = lock();
  // Also false once a completed tween has been killed, so this cannot tell "finished and removed"
  // from "not finished".
  return n && n->completed;
}
float Tween::elapsed() const {
  auto n = lock();
  return n ? static_cast<float>(n->position) : 0.0f;
}
float Tween::duration() const {
  auto n = lock();
  return n ? static_cast<float>(n->cycleDuration()) : 0.0f;
}
float Tween::fullDuration() const {
  auto n = lock();
  return n ? static_cast<float>(n->fullDuration()) : 0.0f;
}

WaitAwaiter Tween::waitForCompletion() const {
  // Captures the weak node, not the handle, so the wait may outlive this object and does not keep
  // the tween alive. Being killed or destroyed ends the wait as well.
  return waitUntil([node = node_] {
    auto n = node.lock();
    return !n || n->killed || n->completed;
  });
}

Sequence::Sequence(const std::shared_ptr<detail::SequenceNode>& node) : Tween(node) {}

std::shared_ptr<detail::SequenceNode> Sequence::sequence() const {
  // The unchecked cast relies on the constructor accepting only a SequenceNode.
  return std::static_pointer_cast<detail::SequenceNode>(lock());
}

Sequence& Sequence::append(const Tween& tween) {
  if (auto s = sequence()) s->add(s->length, tween.node());
  return *this;
}
Sequence& Sequence::insert(float atSeconds, const Tween& tween) {
  // Negative times are moved to the start.
  if (auto s = sequence()) s->add(atSeconds > 0 ? atSeconds : 0, tween.node());
  return *this;
}
Sequence& Sequence::appendInterval(float seconds) {
  // Only moves the end: with a length of 2, a gap of 0.5 makes the next append start at 2.5.
  if (auto s = sequence(); s && seconds > 0) s->length += seconds;
  return *this;
}
Sequence& Sequence::appendCallback(std::function<void()> callback) {
  if (auto s = sequence()) s->addCallback(s->length, std::move(callback));
  return *this;
}
Sequence& Sequence::insertCallback(float atSeconds, std::function<void()> callback) {
  if (auto s = sequence()) s->addCallback(atSeconds > 0 ? atSeconds : 0, std::move(callback));
  return *this;
}

}  // namespace engine
