#pragma once
// Binds the nested factory of an action class in an actor's container, checking that
// the class declares its own (a class that forgets it would inherit its base's
// factory and make instances of the base).
//
//   BindActionFactory<ActionSequencer>(container);
#include <type_traits>

#include "engine/di/container.h"

namespace game {

template <typename Action>
void BindActionFactory(engine::Container& container) {
  static_assert(std::is_same_v<typename Action::Factory, engine::Factory<Action>>,
                "declare `using Factory = engine::Factory<ThisClass>;` in the action class");
  container.bindFactory<Action>();
}

}  // namespace game
