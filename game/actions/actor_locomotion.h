#pragma once
// The actor's ground sensing and simple steering.
//
// Ground sensing, each frame: a ray straight down from each foot end point ("Right
// Leg_end", "Left Leg_end"), at most 10 units long, against every layer except
// "Character". The character is on the ground when at least one ray hit and both feet
// report a distance below 2 (a foot whose ray missed counts as 0). On the ground the
// ground timer grows by the frame time and the falling timer is 0; off it the other
// way round.
//
// Steering: SetMoveVector turns the root to a pure yaw (x to world x, y to world z)
// unless `lookAt`, sets the move animation parameters and the body velocity to
// direction * (speed + speedModifier), speed being the character's attribute "speed".
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collision.h"
#include "game/actions/i_actor_locomotion.h"

namespace engine {
class Transform;
}

namespace game {

class IActorVision;
class IActorBody;

class ActorLocomotion : public engine::Component, public IActorLocomotion {
 public:
  static constexpr float kFootRayLength = 10.0f;
  static constexpr float kGroundDistance = 2.0f;

  static void describe(engine::TypeBuilder<ActorLocomotion>& t);

  IPlayerControl* GetPlayerControl() const override { return _playerControl; }
  // Stores the character and finds its feet (depth first, children in order).
  void SetPlayerControl(IPlayerControl* value) override;

  void SetMoveVector(engine::Vector2 vector) override;
  void HoldMoveVector() override;
  void DeltaPosition(engine::Vector3 delta) override;
  void DeltaRotation(engine::Quaternion delta) override;

  bool GetlookAt() const override { return lookAt; }
  void SetlookAt(bool value) override { lookAt = value; }
  engine::Vector3 Gettarget() const override { return _target; }
  // Moves the character's "AimingLocator" to the position.
  void Settarget(engine::Vector3 value) override;
  bool Getaim() const override { return _aim; }
  // On: the character's aim solver is enabled and aims at "AimingLocator"; off: disabled.
  void Setaim(bool value) override;
  bool GetaimTarget() const override { return aimTarget; }
  void SetaimTarget(bool value) override { aimTarget = value; }

  void SlowDown(float percent) override;
  void SpeedUp(float percent) override;
  void ResetSpeed() override { speedModifier = 0; }

  bool OnGround() const override { return onGround; }
  float OnGroundTime() const override { return onGroundTimer; }
  float OnFallingTime() const override { return onFallingTimer; }
  // Hands the character a move vector: x and z of the direction from its body centre.
  void MoveTo(engine::Vector3 position) override;

  // One ground-sensing pass with the given frame time (update runs it each frame).
  void SenseGround(float deltaTime);
  void update() override;

  // The yaw in degrees that faces the 2D vector (x to world x, y to world z).
  static float YawFor(engine::Vector2 vector);

  float speedModifier = 0;
  bool lookAt = false;
  bool aimTarget = false;
  bool onGround = false;
  float onGroundTimer = 0;
  float onFallingTimer = 0;
  engine::Ref<engine::Transform> leftLeg;
  engine::Ref<engine::Transform> rightLeg;
  bool rightLegIsHit = false;
  bool leftLegIsHit = false;
  std::optional<engine::RaycastHit> rightLetHitInfo;
  std::optional<engine::RaycastHit> leftLegHitInfo;

 private:
  float Speed() const;

  IActorVision* _actorVision = nullptr;
  IActorBody* _actorBody = nullptr;
  IPlayerControl* _playerControl = nullptr;
  bool _aim = false;
  engine::Vector3 _target;  // looked at with lookAt; no operation writes it
  // Every layer but "Character", made again when the layer names change (the revision
  // starts at one no count of changes reaches, so the first sensing makes it).
  uint32_t groundMask_ = 0;
  uint64_t groundMaskRevision_ = std::numeric_limits<uint64_t>::max();
};

}  // namespace game
