#pragma once
// The actor component for on-demand sensing of the world around the actor's character.
// Actions register a one-shot filter callback for a perception type in their Tick; the
// vision component runs that perception in its next step, hands the colliders found to
// every waiting callback and forgets them.
//
//   _actorVision->Filter<InteractionsAroundPerception>([this](const auto& found) { ... });
//
// The operations beyond the character have defaults that raise NotImplementedError, so
// that stand-ins which only carry the character need not spell them out.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/actions/type_key.h"
#include "game/util/not_implemented_error.h"

namespace engine {
class Collider;
}

namespace game {

class IPlayerControl;

class IActorVision {
 public:
  // Receives the colliders one perception found in one vision step.
  using FilterFunc = std::function<void(const std::vector<engine::Collider*>&)>;

  virtual ~IActorVision() = default;

  virtual IPlayerControl* GetPlayerControl() const = 0;
  virtual void SetPlayerControl(IPlayerControl* value) = 0;

  virtual float GetavoidMultiplier() const { throw NotImplementedError(); }
  virtual bool Getavoiding() const { throw NotImplementedError(); }

  // Registers `filter` with the first perception whose class is exactly T.
  template <typename T>
  void Filter(FilterFunc filter) {
    Filter(TypeKey::Of<T>(), std::move(filter));
  }
  // The same by class key; a class the actor has no perception of is logged.
  virtual void Filter(TypeKey perceptionType, FilterFunc filter) {
    (void)perceptionType;
    (void)filter;
    throw NotImplementedError();
  }

  // The registered enemy whose root is nearest this character's root; null when none.
  virtual IPlayerControl* GetClosestTarget() const { throw NotImplementedError(); }
};

}  // namespace game
