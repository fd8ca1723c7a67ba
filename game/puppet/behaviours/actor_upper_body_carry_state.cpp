/*
 * Picks the drop event as the one to watch and answers it with a change to
 * ActorUpperBodyInteractionState, whose own change leads back here, so the two states alternate.
 */
#include "game/puppet/behaviours/actor_upper_body_carry_state.h"

#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/puppet/behaviours/actor_upper_body_interaction_state.h"
#include "game/puppet/i_player_control.h"

namespace game {

ActorUpperBodyItemState::ItemEvent ActorUpperBodyCarryState::Watched() const { return &IPlayerControl::PlayerOnItemDropEvent; }

void ActorUpperBodyCarryState::describe(engine::TypeBuilder<ActorUpperBodyCarryState>& t) {
  using Self = ActorUpperBodyCarryState;
  // A pointer to an inherited member has the base class's type, hence the casts to this class for
  // its own builder.
  Exposed::Field(t, "_upperBodySide", static_cast<UpperBodySide Self::*>(&ActorUpperBodyItemState::_upperBodySide));
  Exposed::Field(t, "inObject", static_cast<engine::Ref<engine::SceneObject> Self::*>(&ActorUpperBodyItemState::inObject));
}

TransitionPtr ActorUpperBodyCarryState::Changed() { return ChangeTo::Make<ActorUpperBodyInteractionState>("Drop item"); }

}  // namespace game
