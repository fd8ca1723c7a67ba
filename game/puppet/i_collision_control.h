#pragma once
// The character's door to contacts (CollisionControl): its colliders, switching them,
// ignore rules, and the body parts' contacts and trigger volumes raised as events.
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class SceneObject;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class ICarriable;
class IDamageData;
struct PickedData;
struct RagdollImpulseData;

class ICollisionControl {
 public:
  virtual ~ICollisionControl() = default;

  engine::Event<const IDamageData&> PlayerRecieveDamaged;
  engine::Event<const RagdollImpulseData&> PlayerRecieveRagdollImpulse;
  engine::Event<const PickedData&> OnObjectPicked;
  engine::Event<ICarriable*> OnCarriableFound;
  engine::Event<engine::Collider&> OnTriggerEnterEvent;
  engine::Event<const engine::Collision&> OnCollisionEnterEvent;
  engine::Event<engine::Collider&> OnTriggerStayEvent;

  // Every collider off and the body on the component's object kinematic.
  virtual void Disable() = 0;
  // The mean of the centres of the colliders' bounds.
  virtual engine::Vector3 GetWorldCenter() const = 0;
  virtual void SetModel(engine::Transform& model) = 0;
  // Moves every collider's scene object to the named physics layer.
  virtual void SetLayer(std::string_view layer) = 0;
  // The live colliders of the model.
  virtual std::vector<engine::Collider*> Colliders() const = 0;
  virtual engine::SceneObject& GetGameObject() const = 0;
  // Every own collider ignores (true) or again meets (false) `collider`.
  virtual void IgnoreCollision(engine::Collider& collider, bool value) = 0;
  virtual void Dispose() = 0;
  // Entry points of the body parts' CollisionBinders; the object argument is dropped.
  virtual void OnTriggerEnterBinder(engine::SceneObject& obj, engine::Collider& collider) = 0;
  virtual void OnTriggerStayBinder(engine::SceneObject& obj, engine::Collider& collider) = 0;
  virtual void OnCollisionEnterBinder(engine::SceneObject& obj, const engine::Collision& collision) = 0;
};

}  // namespace game
