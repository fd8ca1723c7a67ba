/*
 * Counterpart of ActorUpperBodyCarryState for a free hand: it picks the load-up event as the one
 * to watch and supplies the change to carrying that answers it.
 */
#include "game/puppet/behaviours/actor_upper_body_interaction_state.h"

#include "game/actions/change_to.h"
#include "game/actions/exposed.h"
#include "game/puppet/behaviours/actor_upper_body_carry_state.h"
#include "game/puppet/i_player_control.h"

namespace game {

ActorUpperBodyItemState::ItemEvent ActorUpperBodyInteractionState::Watched() const { return &IPlayerControl::PlayerOnItemLoadupEvent; }

void ActorUpperBodyInteractionState::describe(engine::TypeBuilder<ActorUpperBodyInteractionState>& t) {
  using Self = ActorUpperBodyInteractionState;
  // Both fields are declared in ActorUpperBodyItemState; the casts turn them into members of this
  // class, which is the one the builder describes.
  Exposed::Field(t, "_upperBodySide", static_cast<UpperBodySide Self::*>(&ActorUpperBodyItemState::_upperBodySide));
  Exposed::Field(t, "inObject", static_cast<engine::Ref<engine::SceneObject> Self::*>(&ActorUpperBodyItemState::inObject));
}

TransitionPtr ActorUpperBodyInteractionState::Changed() { return ChangeTo::Make<ActorUpperBodyCarryState>("Carry item"); }

}  // namespace game
