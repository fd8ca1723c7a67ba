/*
 * Plays one named animation state for a fixed time with the ragdoll switched off, then returns the
 * puppet to steering. The start and the end are a pair: each sets the same two ragdoll switches to
 * opposite values, so a change to one needs the matching change in the other.
 */
#include "game/puppet/behaviours/play_animation_behaviour.h"

#include "engine/core/world.h"
#include "game/actions/exposed.h"
#include "game/actions/actor_hub_access.h"
#include "game/puppet/behaviours/player_puppet_moving_behaviour.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void PlayAnimationBehaviour::describe(engine::TypeBuilder<PlayAnimationBehaviour>& t) {
  Exposed::Field(t, "stateName", &PlayAnimationBehaviour::stateName);
}

TransitionPtr PlayAnimationBehaviour::OnStart() {
  // Reset here so that a repeated run lasts its full time.
  i = 0;
  IPlayerControl& hub = PuppetHub(*this);
  hub.SetRagdollActive(false);
  hub.SetRagdollAnimatorEnabled(true);
  hub.PlayState(stateName);
  return ActorAction::OnStart();
}

TransitionPtr PlayAnimationBehaviour::Tick() {
  i += ActorHubAccess::WorldOf(PuppetHub(*this)).time().deltaTime();
  // The comparison is strict: with ticks of 0.5 s, the fourth brings i to exactly 2 and stays, and
  // the fifth changes at 2.5.
  if (i > time) return ChangeTo::Make<PlayerPuppetMovingBehaviour>("AnimationEnds");
  return ActorAction::Tick();
}

TransitionPtr PlayAnimationBehaviour::OnEnd() {
  IPlayerControl& hub = PuppetHub(*this);
  hub.SetRagdollActive(true);
  hub.SetRagdollAnimatorEnabled(false);
  return ActorAction::OnEnd();
}

TransitionPtr PlayAnimationBehaviour::OnSuspend() { throw NotImplementedError(); }
TransitionPtr PlayAnimationBehaviour::OnResume() { throw NotImplementedError(); }

}  // namespace game
