#pragma once
// The movement controller on a character model's root: it holds the wanted walking
// direction and, each frame, turns the torso's facing direction toward it (at most
// 12 rad/s; nothing while the puppet is staggered or knocked out, or while the wanted
// direction is zero). It switches the body's movement state and relays the body's
// knock-outs as its own KnockedOut.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/puppet/i_movement_controller.h"

namespace game {

class CharacterPhysics;
class FaceTarget;

class CharacterController : public engine::Component, public IMovementController {
 public:
  static void describe(engine::TypeBuilder<CharacterController>& t);

  void onCreate() override;
  void onStart() override;
  void update() override;
  void onDestroy() override;

  engine::Transform* FaceTargetTransform() const override;
  FaceTarget* GetFaceTarget() const { return _faceTarget.get(); }
  void SetDirection(engine::Vector2 direction) override;
  engine::Vector3 GetDirection() const override { return direction; }
  void SetMovementState(const std::shared_ptr<CharacterMovementState>& newMovementState) override;
  CharacterPhysics* GetCharacterPhysics() const { return _characterPhysics.get(); }

  engine::Ref<FaceTarget> _faceTarget;
  engine::Ref<CharacterPhysics> _characterPhysics;
  engine::Vector3 direction{};
  std::shared_ptr<CharacterMovementState> _currentMovementState;

 private:
  void OnBodyKnockedOut() { KnockedOut.raise(); }
};

}  // namespace game
