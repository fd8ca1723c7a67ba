#pragma once
// A falling state for designers' graphs: it takes the node's movement state and waits
// for steering; the first non-zero steering vector changes to DevezOrizMoveAction
// ("Change Direction changed").
#include <memory>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/actions/actor_action.h"

namespace game {

class CharacterMovementState;
class InputManager;

class PuppetFallingAction : public ActorAction {
 public:
  using Factory = engine::Factory<PuppetFallingAction>;

  static void describe(engine::TypeBuilder<PuppetFallingAction>& t);

  std::string name() const override { return "Devez Oriz Idle State"; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnEnd() override;
  TransitionPtr OnSuspend() override;
  TransitionPtr OnResume() override;

  // Set on the graph node; read from it at each start.
  std::shared_ptr<CharacterMovementState> _physicalState;
  engine::Ref<InputManager> _inputManager;
  engine::Vector3 direction{};

 private:
  void OnEmitVector(engine::Vector2 vector) { direction = {vector.x, vector.y, 0}; }
  bool subscribed_ = false;
};

}  // namespace game
