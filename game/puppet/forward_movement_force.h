#pragma once
// Pushes its body part (the torso) the way it faces: each physics step, when
// |`forwardForce`| > 0.001, an impulse of the part's forward direction flattened to
// the ground plane (unit length) * `forwardForce` * step time.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace game {

class ForwardMovementForce : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<ForwardMovementForce>& t) {
    t.field("forwardForce", &ForwardMovementForce::forwardForce);
  }

  void onCreate() override;
  void fixedUpdate() override;

  float forwardForce = 0;
  engine::Ref<engine::Rigidbody> rigidBody;
};

}  // namespace game
