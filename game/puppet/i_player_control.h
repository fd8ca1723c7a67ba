#pragma once
// The character hub's interface: how actors, level steps, input, camera, combat and
// props reach a character. Each operation forwards to the character component that
// does the work; the events relay those components' events under character-level names.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/composition/service_locator.h"
#include "game/objects/carry_motion_type.h"
#include "game/objects/upper_body_side.h"
#include "game/puppet/attached_hand.h"
#include "game/puppet/picked_data.h"

namespace engine {
class AimIK;
class Animator;
class Collider;
class Rigidbody;
class SceneObject;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class CharacterMovementState;
class ICarriable;
class ICollisionControl;
class IActor;

class IPlayerControl {
 public:
  virtual ~IPlayerControl() = default;

  virtual ICollisionControl* collisionControl() const = 0;
  // The placement of the hub object, the character root.
  virtual engine::Transform& transform() const = 0;
  // The body animation controller.
  virtual engine::Animator* animator() const = 0;
  // The rigid body on the hub object itself (none unless one was added).
  virtual engine::Rigidbody* rigidBody() const = 0;
  virtual engine::AimIK* aimIK() const = 0;
  virtual IActor* actor() const = 0;
  // Forward of the object carrying the RagdollAnimatorBinder (the skeleton root).
  virtual engine::Vector3 GetViewVector() const = 0;

  // (attribute name, old, new) as decimal texts.
  engine::Event<const std::string&, const std::string&, const std::string&> PlayerAttributeChangedEvent;
  engine::Event<const std::string&, float, float> PlayerAttributeChangedParsedEvent;
  // All health is lost; the character starts dying.
  engine::Event<IPlayerControl*> PlayerStartDyingEvent;
  // The dying animation reached its "Die" mark; the hub goes inactive after the handlers.
  engine::Event<IPlayerControl*> PlayerDiedEvent;
  engine::Event<> PlayerDiedEventNoArgs;
  engine::Event<const std::string&> PlayerAnimationEventCall;
  // (old, new) health, for a health change that did not raise it.
  engine::Event<float, float> PlayerDamageTakenEvent;
  engine::Event<engine::Collider&> PlayerOnTriggerEnterEvent;
  engine::Event<const engine::Collision&> PlayerOnCollisionEnterEvent;
  engine::Event<engine::Collider&> PlayerOnTriggerStayEvent;
  engine::Event<engine::Vector3> PlayerOnDeltaPosition;
  engine::Event<engine::Quaternion> PlayerOnDeltaRotation;
  engine::Event<const PickedData&> PlayerOnObjectPickedEvent;
  engine::Event<> PlayerKnockedOutEvent;
  engine::Event<UpperBodySide, ICarriable*, CarryMotionType> PlayerOnItemLoadupEvent;
  engine::Event<UpperBodySide, ICarriable*, CarryMotionType> PlayerOnItemDropEvent;
  engine::Event<AttachedHand, engine::Rigidbody*> PlayerOnJointAttachedEvent;
  engine::Event<AttachedHand, engine::Rigidbody*> PlayerOnJointBrokeEvent;

  // Linear velocity of the rigid body on the body physics' object.
  virtual engine::Vector3 Velocity() const = 0;
  virtual void SetBool(std::string_view name, bool value) = 0;
  virtual void SetFloat(std::string_view name, float value) = 0;
  virtual void SetInteger(std::string_view name, int value) = 0;
  virtual void SetTrigger(std::string_view name) = 0;
  // The wanted walking direction: x to world x, y to world z.
  virtual void SetMoveVector(engine::Vector2 moveVector) = 0;
  virtual engine::Vector3 GetMoveVector() const = 0;
  virtual void PlayState(std::string_view state) = 0;
  virtual void SetPhysicalState(const std::shared_ptr<CharacterMovementState>& state) = 0;
  virtual void SetRagdollAnimatorEnabled(bool enabled) = 0;
  virtual void IgnoreCollision(engine::Collider& collider, bool value) = 0;
  virtual void SetRagdollActive(bool active) = 0;
  virtual void SetDraggable(bool draggable) = 0;
  virtual void KnockOut(float time) = 0;
  virtual void GetUp() = 0;
  virtual void SetMaintainHeight(bool enabled) = 0;
  // The placement of the first SimpleLocator under the hub whose object has that name.
  virtual engine::Transform* GetSocket(std::string_view socketName) const = 0;
  virtual std::optional<ServiceLocator> GetServiceLocator(std::string_view locatorName) const = 0;
  virtual engine::Vector3 GetBodyCenter() const = 0;
  virtual engine::Transform* GetBodyTransform() const = 0;
  virtual void SetBodyCenter(engine::Vector3 position) = 0;
  virtual void AttachHandTo(AttachedHand hand, engine::Rigidbody* rigidbody) = 0;
  virtual engine::Rigidbody* GetConnectedBody(AttachedHand hand) const = 0;
  virtual bool IsConnected(AttachedHand hand) const = 0;
  virtual void SetAttachEnabled(bool value) = 0;
  virtual void SetBreakForce(float force) = 0;
  virtual void SetBreakTorque(float torque) = 0;
  virtual void CarryItem(UpperBodySide side, ICarriable* carriable, CarryMotionType carryMotionType) = 0;
  virtual void DropItem(UpperBodySide side) = 0;
  virtual ICarriable* IsCarrying(UpperBodySide side) const = 0;
  // Left hand's item, then the right hand's, leaving out empty hands.
  virtual std::vector<ICarriable*> IsCarryingAnything() const = 0;
  // The first held item (left before right) whose scene object has that name.
  virtual ICarriable* IsCarrying(std::string_view itemName) const = 0;
  virtual void EnableBumpObject(bool enabled) = 0;
  virtual void EnableInteractions(bool enabled) = 0;
  // Weight 0 or less relaxes the hand instead.
  virtual void SetInteraction(UpperBodySide side, engine::SceneObject* target, float weight) = 0;
  // The indexer: the named attribute of the attributes model (a float, or empty).
  virtual std::any GetAttribute(std::string_view attributeName) const = 0;
  virtual void SetAttribute(std::string_view attributeName, const std::any& value) = 0;
};

}  // namespace game
