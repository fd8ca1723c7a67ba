/*
 * Finishes a step without ticking the base machine, so actions wired below it are not run by it.
 */
#include "game/actions/actor_completed_action.h"

#include "game/util/not_implemented_error.h"

namespace game {

TransitionPtr ActorCompletedAction::Tick() { return Done::Make<ActorCompletedAction>("Done"); }
TransitionPtr ActorCompletedAction::OnSuspend() { throw NotImplementedError(); }
TransitionPtr ActorCompletedAction::OnResume() { throw NotImplementedError(); }

}  // namespace game
