#pragma once
// What an action's Tick (and its lifecycle hooks) hand to the machine that runs it.
// A transition names the class of the target action and a reason; creating one writes
// the reason to the debug log. Machines classify transitions by their exact class:
// `ChangeTo`, `SuspendFor`, `Done` and `WaitForSeconds` (a class derived from one of
// them matches none). `Tick` returns a null pointer for "nothing".
#include <memory>
#include <string>

#include "game/actions/type_key.h"

namespace game {

class Transition {
 public:
  Transition(TypeKey type, std::string reason);
  virtual ~Transition() = default;
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  // The class of the target action; empty for a wait.
  const TypeKey type;
  const std::string reason;
};

using TransitionPtr = std::shared_ptr<Transition>;

}  // namespace game
