#include "game/puppet/character_controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/puppet/character_physics.h"
#include "game/puppet/face_target.h"

namespace game {

void CharacterController::describe(engine::TypeBuilder<CharacterController>& t) {
  t.field("_faceTarget", &CharacterController::_faceTarget);
  t.field("direction", &CharacterController::direction);
}

void CharacterController::onCreate() {
  // Subscribed at once, so that a knock-out before the first frame is relayed too.
  _characterPhysics = object().getComponentInChildren<CharacterPhysics>(true);
  if (CharacterPhysics* physics = _characterPhysics.get()) physics->KnockedOut.subscribe(this, &CharacterController::OnBodyKnockedOut);
}

void CharacterController::onStart() {
  // A facing direction that was never set is the way the torso faces now, so a
  // character spawned turned keeps that heading instead of swinging round.
  if (FaceTarget* face = _faceTarget.get())
    if (face->direction.sqrLength() < 1e-12f) {
      engine::Vector3 forward = face->transform().forward();
      forward.y = 0;
      face->direction = forward.normalized();
    }
}

void CharacterController::onDestroy() {
  if (CharacterPhysics* physics = _characterPhysics.get()) physics->KnockedOut.unsubscribe(this, &CharacterController::OnBodyKnockedOut);
}

void CharacterController::update() {
  CharacterPhysics* physics = _characterPhysics.get();
  FaceTarget* face = _faceTarget.get();
  if (!face || (physics && (physics->IsStaggered() || physics->IsKnockedOut()))) return;
  if (direction.sqrLength() == 0) return;
  const float step = 12 * world().time().deltaTime();
  face->direction = engine::rotateTowards(face->direction, direction.normalized(), step, step);
}

engine::Transform* CharacterController::FaceTargetTransform() const {
  FaceTarget* face = _faceTarget.get();
  return face ? &face->transform() : nullptr;
}

void CharacterController::SetDirection(engine::Vector2 value) { direction = {value.x, 0, value.y}; }

void CharacterController::SetMovementState(const std::shared_ptr<CharacterMovementState>& newMovementState) {
  if (CharacterPhysics* physics = _characterPhysics.get()) physics->PlayMovementState(newMovementState);
  _currentMovementState = newMovementState;
}

}  // namespace game
