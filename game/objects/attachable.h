#pragma once
// A grabbable object: held unbreakably while the primary pointer is pressed, released
// as soon as it lifts (the hand then cannot grab again for 0.2 s).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "game/objects/i_attachable.h"

namespace game {

class Attachable : public engine::Component, public IAttachable {
 public:
  static void describe(engine::TypeBuilder<Attachable>& t) {
    t.field("_zoneTriggerCollider", &Attachable::_zoneTriggerCollider);
  }

  void OnAttach(AttachToObject& attachToObject) override;
  void OnBreak() override;
  void update() override;

  engine::Ref<AttachToObject> _attachToObject;
  engine::Ref<engine::Collider> _zoneTriggerCollider;

 private:
  void Release(AttachToObject& hand);
};

}  // namespace game
