#pragma once
// The shape of a guard graph's grouping nodes (SuspiciousBehaviour, WonderingAction,
// BustedAction, SaveTheVaultIntention): no logic of their own. On start they clear
// `completed`; each tick they only run the children wired below them. Nothing switches
// to them; a designer may place them in a guard's graph to group behaviours.
#include "game/actions/actor_action.h"

namespace game {

class GroupingNode : public ActorAction {
 public:
  TransitionPtr OnStart() override {
    completed = false;
    return ActorAction::OnStart();
  }

  bool completed = false;
};

}  // namespace game
