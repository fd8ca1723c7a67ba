#pragma once
// The puppet hanging limp while dragged: it takes the node's movement state and is
// knocked out for 1.5 s; it never transitions by itself.
#include <memory>

#include "engine/core/ref.h"
#include "game/actions/actor_action.h"

namespace game {

class CharacterMovementState;
class DragControl;

class PuppetDragRelaxed : public ActorAction {
 public:
  using Factory = engine::Factory<PuppetDragRelaxed>;
  static constexpr float kKnockOutSeconds = 1.5f;

  static void describe(engine::TypeBuilder<PuppetDragRelaxed>& t);

  std::string name() const override { return "Puppet Drag Relaxed"; }
  TransitionPtr OnStart() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;

  // Set on the graph node; read from it at each start.
  std::shared_ptr<CharacterMovementState> _physicalState;
  engine::Ref<DragControl> _dragControl;
};

}  // namespace game
