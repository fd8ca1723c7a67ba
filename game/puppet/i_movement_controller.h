#pragma once
// The movement controller on a character model's root (CharacterController): the
// wanted walking direction, the movement state and the knock-out relay. The hub finds
// it on the model root by this interface.
#include <memory>

#include "engine/core/event.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

class CharacterMovementState;

class IMovementController {
 public:
  virtual ~IMovementController() = default;

  // Re-raised from the body physics' KnockedOut.
  engine::Event<> KnockedOut;
  // The placement of the facing component (FaceTarget) on the torso: the body centre.
  virtual engine::Transform* FaceTargetTransform() const = 0;
  // A ground-plane direction (x, y) stored as the 3D direction (x, 0, y).
  virtual void SetDirection(engine::Vector2 direction) = 0;
  virtual engine::Vector3 GetDirection() const = 0;
  // The body physics' PlayMovementState with that state, then remembers it.
  virtual void SetMovementState(const std::shared_ptr<CharacterMovementState>& newMovementState) = 0;
};

}  // namespace game
