/*
 * Keeps one arm released until the perception reports an interaction object. OnStart clears the
 * flag and the last answer, Tick asks again, and a list with entries leads to the active state,
 * which returns here when it loses them.
 */
#include "game/puppet/behaviours/actor_upper_body_ik_relaxed.h"

#include "game/actions/exposed.h"
#include "game/actions/i_actor_vision.h"
#include "game/actions/interactions_around_perception.h"
#include "game/puppet/behaviours/actor_upper_body_ik_active.h"
#include "game/puppet/behaviours/puppet_hub.h"
#include "game/puppet/behaviours/upper_body_perception.h"

namespace game {

void ActorUpperBodyIKRelaxed::describe(engine::TypeBuilder<ActorUpperBodyIKRelaxed>& t) {
  Exposed::Field(t, "_upperBodySide", &ActorUpperBodyIKRelaxed::_upperBodySide);
}

TransitionPtr ActorUpperBodyIKRelaxed::OnStart() {
  // Without this reset a state entered again would change to the active one at once, on old
  // findings.
  fondColliders = false;
  found_.reset();
  return ActorAction::OnStart();
}

TransitionPtr ActorUpperBodyIKRelaxed::Tick() {
  AskInteractionsAround(*this, found_);
  // No answer yet is treated like an empty one: the arm gets a null target and weight 0.
  if (found_ && !found_->empty()) fondColliders = true;
  else PuppetHub(*this).SetInteraction(_upperBodySide, nullptr, 0);
  // Returned ahead of the base Tick, which therefore does not run in the tick of the change.
  if (fondColliders) return ChangeTo::Make<ActorUpperBodyIKActive>("Has Ik");
  return ActorAction::Tick();
}

TransitionPtr ActorUpperBodyIKRelaxed::OnSuspend() { return ActorAction::OnEnd(); }
TransitionPtr ActorUpperBodyIKRelaxed::OnResume() { return ActorAction::OnEnd(); }

}  // namespace game
