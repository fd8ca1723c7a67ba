/*
 * Tests the fall time ahead of the children, so a fall of more than 2 s ends this intention
 * without ticking them again.
 */
#include "game/levels/lightway/win_lightway_intention.h"

#include <limits>

#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/levels/lightway/revive_lightway_intention.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void WinLightwayIntention::describe(engine::TypeBuilder<WinLightwayIntention>& t) {
  Exposed::Field(t, "inObject", &WinLightwayIntention::inObject);
}

TransitionPtr WinLightwayIntention::Tick() {
  if (PuppetLocomotion(*this).OnFallingTime() > kFallSeconds) {
    // The infinite time gives the knock-out no end of its own; ReviveLightwayIntention has to get
    // the follower up.
    PuppetHub(*this).KnockOut(std::numeric_limits<float>::infinity());
    return ChangeTo::Make<ReviveLightwayIntention>("Revive");
  }
  return ActorAction::Tick();
}

}  // namespace game
