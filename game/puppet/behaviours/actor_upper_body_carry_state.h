#pragma once
// A hand holding an item: changes to ActorUpperBodyInteractionState ("Drop item") once
// the character lets this state's hand's item go.
#include "game/puppet/behaviours/actor_upper_body_item_state.h"

namespace game {

class ActorUpperBodyCarryState : public ActorUpperBodyItemState {
 public:
  using Factory = engine::Factory<ActorUpperBodyCarryState>;

  static void describe(engine::TypeBuilder<ActorUpperBodyCarryState>& t);

  std::string name() const override { return "ActorUpperBodyCarryState"; }
  bool itemDroped = false;

 protected:
  ItemEvent Watched() const override;
  bool& Flag() override { return itemDroped; }
  TransitionPtr Changed() override;
};

}  // namespace game
