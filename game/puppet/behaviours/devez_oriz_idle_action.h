#pragma once
// The puppet standing: it takes the node's movement state (normally the idle one) and
// changes to DevezOrizMoveAction ("Change Direction changed") as soon as the hub's
// move vector is not zero.
#include <memory>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/actions/actor_action.h"

namespace game {

class CharacterMovementState;
class InputManager;

class DevezOrizIdleAction : public ActorAction {
 public:
  using Factory = engine::Factory<DevezOrizIdleAction>;

  static void describe(engine::TypeBuilder<DevezOrizIdleAction>& t);

  std::string name() const override { return "Devez Oriz Idle State"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;

  // Set on the graph node; read from it at each start.
  std::shared_ptr<CharacterMovementState> _physicalState;
  engine::Ref<InputManager> _inputManager;  // not read
  engine::Vector3 direction{};
};

}  // namespace game
