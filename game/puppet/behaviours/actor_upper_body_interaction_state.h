#pragma once
// A free hand: changes to ActorUpperBodyCarryState ("Carry item") once the character
// takes an item into this state's hand.
#include "game/puppet/behaviours/actor_upper_body_item_state.h"

namespace game {

class ActorUpperBodyInteractionState : public ActorUpperBodyItemState {
 public:
  using Factory = engine::Factory<ActorUpperBodyInteractionState>;

  static void describe(engine::TypeBuilder<ActorUpperBodyInteractionState>& t);

  std::string name() const override { return "ActorUpperBodyInteractionState"; }
  bool itemLoaded = false;

 protected:
  ItemEvent Watched() const override;
  bool& Flag() override { return itemLoaded; }
  TransitionPtr Changed() override;
};

}  // namespace game
