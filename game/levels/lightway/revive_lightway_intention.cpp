/*
 * Puts the puppet back at a fixed respawn point on start, then waits for it to settle on the
 * ground before changing to WinLightwayIntention.
 */
#include "game/levels/lightway/revive_lightway_intention.h"

#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/levels/lightway/win_lightway_intention.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void ReviveLightwayIntention::describe(engine::TypeBuilder<ReviveLightwayIntention>& t) {
  Exposed::Field(t, "inObject", &ReviveLightwayIntention::inObject);
}

TransitionPtr ReviveLightwayIntention::OnStart() {
  IPlayerControl& hub = PuppetHub(*this);
  // The body centre is moved while the ragdoll is off.
  hub.SetRagdollActive(false);
  hub.SetBodyCenter(kRespawnPoint);
  hub.SetRagdollActive(true);
  return ActorAction::OnStart();
}

TransitionPtr ReviveLightwayIntention::Tick() {
  // Until the ground time exceeds kGroundSeconds, the children run.
  if (PuppetLocomotion(*this).OnGroundTime() > kGroundSeconds) {
    PuppetHub(*this).GetUp();
    return ChangeTo::Make<WinLightwayIntention>("On the ground again");
  }
  return ActorAction::Tick();
}

}  // namespace game
