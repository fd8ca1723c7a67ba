#pragma once
// The player's puppet while a drag runs: its children run as long as the drag
// control's mode is not None; once it is None it changes to AchievemanIntention (with
// an empty reason), the intention that changes to this behaviour when a drag starts.
#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class DragControl;

class PlayerPuppetDragBehaviour : public ActorAction {
 public:
  using Factory = engine::Factory<PlayerPuppetDragBehaviour>;
  // The class it hands back to, by registered name.
  static constexpr const char* kBackTo = "AchievemanIntention";

  static void describe(engine::TypeBuilder<PlayerPuppetDragBehaviour>& t);

  std::string name() const override { return "Player Puppet Drag Behaviour"; }
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;

  engine::Ref<DragControl> _dragControl;
};

}  // namespace game
