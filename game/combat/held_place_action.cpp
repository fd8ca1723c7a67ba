/*
 * Tick returns no transition while completed is false, and OnStart resets it to false.
 */
#include "game/combat/held_place_action.h"

namespace game {

TransitionPtr HeldPlaceAction::OnStart() {
  completed = false;
  return ActorAction::OnStart();
}

TransitionPtr HeldPlaceAction::Tick() {
  if (!completed) return nullptr;
  return ActorAction::Tick();
}

}  // namespace game
