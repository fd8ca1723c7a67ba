/*
 * Keeps the list of live tweens and advances those of one phase at each world hook. Tweens made
 * during a pass wait in a second list, so the one being walked does not change; killed and nested
 * nodes are dropped once the pass ends.
 */
#include "engine/tween/tweener.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Tweener::~Tweener() = default;

Tween Tweener::add(std::shared_ptr<detail::TweenNode> node) {
  node->delayLeft = node->delay;
  Tween handle(node);
  (advancing_ ? added_ : tweens_).push_back(std::move(node));
  return handle;
}

// Has no value to capture or apply; a duration of zero or less completes at its first advance.
Tween Tweener::timer(float duration) {
  auto node = std::make_shared<detail::ValueTweenNode>();
  node->duration = duration > 0 ? duration : 0;
  node->ease = Ease::Linear;
  return add(node);
}

// Starts with length 0, so it must be filled before its first advance, which would otherwise
// complete it.
Sequence Tweener::sequence() {
  auto node = std::make_shared<detail::SequenceNode>();
  add(node);
  return Sequence(node);
}

size_t Tweener::activeCount() const {
  size_t n = 0;
  for (const auto* list : {&tweens_, &added_})
    for (const auto& t : *list) n += (!t->killed && !t->nested) ? 1 : 0;
  return n;
}

// Only marks the nodes, firing no callbacks. Nested ones stop because their sequence no longer
// drives them.
void Tweener::killAll() {
  for (const auto* list : {&tweens_, &added_})
    for (const auto& t : *list)
      if (!t->nested) t->killed = true;
}

void Tweener::fixedUpdate() {
  const double step = world_.time().fixedDeltaTime();
  advance(TweenPhase::FixedUpdate, step, step);
}

void Tweener::update() {
  advance(TweenPhase::Update, world_.time().deltaTime(), world_.time().unscaledDeltaTime());
}

void Tweener::lateUpdate() {
  advance(TweenPhase::LateUpdate, world_.time().deltaTime(), world_.time().unscaledDeltaTime());
}

void Tweener::advance(TweenPhase phase, double scaled, double unscaled) {
  advancing_ = true;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    const detail::TweenNode& peek = *tweens_[i];
    if (peek.killed || peek.nested || peek.phase != phase) continue;
    std::shared_ptr<detail::TweenNode> node = tweens_[i];  // alive while its callbacks run
    try {
      node->advance(node->unscaled ? unscaled : scaled);
    } catch (const std::exception& ex) {
      Log::error("Exception in a tween callback: {0}", ex.what());
    }
  }
  advancing_ = false;
  // A nested tween lives on through the pointer its sequence holds.
  std::erase_if(tweens_, [](const auto& t) { return t->killed || t->nested; });
  for (auto& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
}

Tweener& installTweens(World& world) {
  if (auto* existing = world.system<Tweener>()) return *existing;
  return world.addSystem<Tweener>(world);
}

}  // namespace engine
