#pragma once
// What the actor's components read from and ask of the character's hub
// (IPlayerControl), in one place: the root placement, the body, the animation
// controller, the aim solver, the named locators and the attributes.
#include <string_view>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class AimIK;
class Animator;
class Rigidbody;
class Transform;
class World;
}  // namespace engine

namespace game {

class IPlayerControl;
class PlayerControl;
class Actor;

struct ActorHubAccess {
  // The character root (the hub's object).
  static engine::Transform& Root(IPlayerControl& hub);
  static engine::World& WorldOf(IPlayerControl& hub);
  // The rigid body on the hub object (null when there is none).
  static engine::Rigidbody* Body(IPlayerControl& hub);
  static engine::Animator* Animator(IPlayerControl& hub);
  static engine::AimIK* AimIK(IPlayerControl& hub);
  static engine::Vector3 BodyCenter(IPlayerControl& hub);
  // The torso's placement; the root when the character has no movement controller.
  static engine::Transform& BodyTransform(IPlayerControl& hub);
  static engine::Vector3 ViewVector(IPlayerControl& hub);
  // The placement of the named service locator (null when there is none).
  static engine::Transform* ServiceLocator(IPlayerControl& hub, std::string_view name);
  // A numeric attribute of the character ("speed"); 0 when it has none.
  static float Attribute(IPlayerControl& hub, std::string_view name);
  static void SetBool(IPlayerControl& hub, std::string_view name, bool value);
  static void SetFloat(IPlayerControl& hub, std::string_view name, float value);
  static void SetInteger(IPlayerControl& hub, std::string_view name, int value);
  static void SetTrigger(IPlayerControl& hub, std::string_view name);
  static void SetMoveVector(IPlayerControl& hub, engine::Vector2 vector);
  // The concrete hub class behind the interface, or null.
  static PlayerControl* Concrete(IPlayerControl* hub);
  // The actor's dying handler on the hub's PlayerStartDyingEvent.
  static void SubscribeStartDying(IPlayerControl& hub, Actor& actor);
  static void UnsubscribeStartDying(IPlayerControl& hub, Actor& actor);
};

}  // namespace game
