/*
 * Steps through child actions in their map order, using an index that selects the current key.
 * Each tick runs the base action and inspects the transition it returns: null means the step goes
 * on, Done advances the index and switches to the next child. Tick itself returns null in every
 * case, so a parent learns of progress through the stage event or the completed flag.
 */
#include "game/actions/action_sequencer.h"

#include <fmt/format.h>

#include "engine/graph/graph_port.h"
#include "game/actions/exposed.h"
#include "game/data/i_game_data_control.h"
#include "game/util/format_error.h"

namespace game {

void ActionSequencer::describe(engine::TypeBuilder<ActionSequencer>& t) {
  t.inject("_gameDataControl", &ActionSequencer::_gameDataControl, /*optional*/ true);
  Exposed::Field(t, "inObject", &ActionSequencer::inObject);
  Exposed::Field(t, "_tag", &ActionSequencer::_tag);
}

void ActionSequencer::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

std::vector<TypeKey> ActionSequencer::GetActionStack() const {
  std::vector<TypeKey> keys;
  keys.reserve(AvailableAction().Count());
  for (const auto& entry : AvailableAction()) keys.push_back(entry.first);
  return keys;
}

// Walks the entries to the index; one outside the range, as with an empty child list, gives an
// empty key.
TypeKey ActionSequencer::KeyAt(int index) const {
  int i = 0;
  for (const auto& entry : AvailableAction())
    if (i++ == index) return entry.first;
  return TypeKey();
}

TransitionPtr ActionSequencer::OnStart() {
  actionStack = 0;
  // Raised before the base action starts, so listeners hear of the first stage ahead of its start.
  if (_tag == SequncerTag::Stageable) MoveToNextStage.raise(TypeKey(), KeyAt(0));
  completed = false;
  return ActorAction::OnStart();
}

TransitionPtr ActionSequencer::Tick() {
  // A finished sequence keeps ticking its last step (a finish step holds the character
  // still) but is quiet: the step's repeated Done is not reported again.
  if (completed) {
    if (ActorAction* last = CurrentAction()) last->Tick();
    return nullptr;
  }
  TransitionPtr t = ActorAction::Tick();
  if (!t) return nullptr;
  if (!dynamic_cast<const Done*>(t.get())) {
    throw FormatError(fmt::format("this node takes only Done<T> transition, and cannot take {0} transition of {1} node",
                                  engine::typeNameOf(typeid(*t)), t->type));
  }
  const int count = static_cast<int>(AvailableAction().Count());
  // With three children the index goes 0, 1, 2; Done at index 2 meets 2 + 1 >= 3 and completes
  // without raising the stage event.
  if (actionStack + 1 >= count) {
    completed = true;
    return nullptr;
  }
  // The old key is read before the index moves, and listeners are told after the switch has been
  // made. Unlike the announcement at start, this event does not depend on the tag.
  const TypeKey previous = KeyAt(actionStack);
  ++actionStack;
  const TypeKey next = KeyAt(actionStack);
  MakeTransition(next);
  MoveToNextStage.raise(previous, next);
  return nullptr;
}

}  // namespace game
