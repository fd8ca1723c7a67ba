#pragma once
// An object a character can take into a hand and carry.
#include "engine/core/event.h"
#include "game/objects/carry_motion_type.h"

namespace engine {
class Collider;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class IPlayerControl;

class ICarriable {
 public:
  virtual ~ICarriable() = default;

  // The carrying character; null while not carried.
  virtual IPlayerControl* PlayerControl() const = 0;
  engine::Event<> OnLoadUp;
  engine::Event<IPlayerControl*> OnLoadUpBy;
  engine::Event<> OnDrop;
  virtual bool GetCanBeCarried() const = 0;
  virtual void SetCanBeCarried(bool value) = 0;
  // The component's enabled flag.
  virtual bool GetEnabled() const = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual CarryMotionType GetCarryMotionType() const = 0;
  virtual bool IsCarried() const = 0;
  virtual engine::SceneObject& GetGameObject() const = 0;
  virtual engine::Transform& GetTransform() const = 0;
  // Puts the object into a free hand of that character.
  virtual void Loadup(IPlayerControl* playerControl) = 0;
  virtual void Drop() = 0;
  // The object's trigger volume, so that scripts can switch it on and off.
  virtual engine::Collider* TriggerCollider() const = 0;
};

}  // namespace game
