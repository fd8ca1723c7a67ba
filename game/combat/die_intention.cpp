/*
 * Knocks the puppet out as the intention starts, then continues with the base start.
 */
#include "game/combat/die_intention.h"

#include <limits>

#include "game/actions/exposed.h"
#include "game/puppet/behaviours/puppet_hub.h"

namespace game {

void DieIntention::describe(engine::TypeBuilder<DieIntention>& t) { Exposed::Field(t, "inObject", &DieIntention::inObject); }

TransitionPtr DieIntention::OnStart() {
  // An infinite time cannot be counted down to zero.
  PuppetHub(*this).KnockOut(std::numeric_limits<float>::infinity());
  return ActorAction::OnStart();
}

}  // namespace game
