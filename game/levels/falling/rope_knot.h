#pragma once
// The knot at the end of a hanging level's rope: a grabbable object that keeps the hand
// that touches it. The hold is as firm as the hand's own break limits, which the
// hanging steps set (unbreakable while hanging, 0.001 to let go). A hand whose hold
// breaks cannot grab again for 0.3 s, so that it falls away instead of catching the
// knot it still touches.
//
//   {"type": "RopeKnot"}  (with a kinematic Rigidbody and a collider on the knot)
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/objects/attach_to_object.h"
#include "game/objects/i_attachable.h"

namespace game {

class RopeKnot : public engine::Component, public IAttachable {
 public:
  static constexpr float kRegrabSeconds = 0.3f;

  engine::Ref<AttachToObject> _attachToObject;

  void OnAttach(AttachToObject& hand) override { _attachToObject = &hand; }
  void OnBreak() override;
  bool Held() const { return _attachToObject.get() != nullptr; }

  static void describe(engine::TypeBuilder<RopeKnot>&) {}

 private:
  engine::Routine PauseGrab(engine::Ref<AttachToObject> hand);
};

}  // namespace game
