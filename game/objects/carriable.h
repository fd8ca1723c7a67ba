#pragma once
// Lets a character take its object into one hand, carry it and drop it again. A
// character's touch detection takes it only while `_canBeCarried` is set; Loadup itself
// does not look at the flag. The object is carried exactly while `_playerControl` is set.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "game/objects/i_carriable.h"
#include "game/objects/upper_body_side.h"

namespace game {

class Carriable : public engine::Component, public ICarriable {
 public:
  static void describe(engine::TypeBuilder<Carriable>& t);

  IPlayerControl* PlayerControl() const override { return _playerControl; }
  bool GetCanBeCarried() const override { return _canBeCarried; }
  void SetCanBeCarried(bool value) override { _canBeCarried = value; }
  bool GetEnabled() const override { return enabled(); }
  void SetEnabled(bool value) override { setEnabled(value); }
  CarryMotionType GetCarryMotionType() const override { return _carryMotionType; }
  bool IsCarried() const override { return _playerControl != nullptr; }
  engine::SceneObject& GetGameObject() const override { return object(); }
  engine::Transform& GetTransform() const override { return transform(); }
  void Loadup(IPlayerControl* playerControl) override;
  void Drop() override;
  engine::Collider* TriggerCollider() const override { return _trigger.get(); }

  // A carriable the hands cannot find is a content fault: without its trigger no
  // character ever touches it. Logged once, naming the object.
  void onCreate() override;

  bool _canBeCarried = false;
  CarryMotionType _carryMotionType = CarryMotionType::Side;
  engine::Ref<engine::Collider> _trigger;
  IPlayerControl* _playerControl = nullptr;
  UpperBodySide side = UpperBodySide::Left;
};

}  // namespace game
