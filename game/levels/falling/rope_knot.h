#pragma once
// The knot at the end of a falling level's rope: a grabbable object that keeps the
// hand that touches it. The hold is as firm as the hand's own break limits, which the
// hanging steps set (unbreakable while hanging, 0.001 to let go).
//
//   {"type": "RopeKnot"}  (with a kinematic Rigidbody and a collider on the knot)
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/objects/attach_to_object.h"
#include "game/objects/i_attachable.h"

namespace game {

class RopeKnot : public engine::Component, public IAttachable {
 public:
  engine::Ref<AttachToObject> _attachToObject;

  void OnAttach(AttachToObject& hand) override { _attachToObject = &hand; }
  void OnBreak() override { _attachToObject.reset(); }
  bool Held() const { return _attachToObject.get() != nullptr; }

  static void describe(engine::TypeBuilder<RopeKnot>&) {}
};

}  // namespace game
