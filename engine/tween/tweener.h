#pragma once
// The world system that owns and advances every tween: those of the update phase
// after the components' per-frame hooks, the late ones after the late hooks, the
// physics-step ones in each physics step (by the fixed step). Scaled tweens stand
// still at time scale 0; unscaled ones go on in real time.
//
// A new tween plays from the next advance of its phase. Tweens made or killed by a
// callback while tweens advance take effect at once for kills and from the next
// advance for new ones. An exception thrown by a callback is logged; the other
// tweens go on.
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_values.h"

namespace engine {

class World;

class Tweener : public WorldSystem {
 public:
  explicit Tweener(World& world) : world_(world) {}
  ~Tweener() override;

  void fixedUpdate() override;
  void update() override;
  void lateUpdate() override;

  // A tween of a value read through `getter` and written through `setter`, from the
  // value at its first start to `end` over `duration` seconds.
  template <typename T, typename Getter, typename Setter>
  Tween to(Getter getter, Setter setter, T end, float duration) {
    return make<T>(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)), std::nullopt,
                   std::move(end), duration);
  }
  // The same from a given start value (not read from the getter).
  template <typename T, typename Setter>
  Tween fromTo(Setter setter, T start, T end, float duration) {
    return make<T>(nullptr, std::function<void(T)>(std::move(setter)), std::move(start), std::move(end), duration);
  }
  // A tween that moves nothing: a timer for callbacks and sequences.
  Tween timer(float duration);
  Sequence sequence();
  // Adds a tween made elsewhere (custom kinds).
  Tween add(std::shared_ptr<detail::TweenNode> node);

  // Tweens that have not been killed (kept completed ones included, nested excluded).
  size_t activeCount() const;
  void killAll();

 private:
  template <typename T>
  Tween make(std::function<T()> getter, std::function<void(T)> setter, std::optional<T> start, T end, float duration);
  void advance(TweenPhase phase, double scaled, double unscaled);

  World& world_;
  std::vector<std::shared_ptr<detail::TweenNode>> tweens_;
  std::vector<std::shared_ptr<detail::TweenNode>> added_;
  bool advancing_ = false;
};

// The world's Tweener, added on first use.
Tweener& installTweens(World& world);

template <typename T>
Tween Tweener::make(std::function<T()> getter, std::function<void(T)> setter, std::optional<T> start, T end,
                    float duration) {
  auto node = std::make_shared<detail::ValueTweenNode>();
  node->duration = duration > 0 ? duration : 0;
  struct Values {
    T from{};
    T to{};
    T authoredEnd{};
  };
  auto values = std::make_shared<Values>();
  values->to = end;
  values->authoredEnd = end;
  if (start) values->from = *start;
  detail::TweenNode* raw = node.get();
  node->capture = [values, getter, hasStart = start.has_value(), raw] {
    if (!hasStart && getter) values->from = getter();
    values->to = raw->relative ? TweenValue<T>::offset(values->from, values->authoredEnd) : values->authoredEnd;
  };
  node->apply = [values, setter](float eased) {
    if (setter) setter(TweenValue<T>::interpolate(values->from, values->to, eased));
  };
  return add(node);
}

}  // namespace engine
