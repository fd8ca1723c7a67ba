#pragma once
// Turns its body part (the torso) toward a facing direction: each physics step a pair
// of opposite impulses d * `force` * step time at the local point `offset` and the
// reverse at -`offset`, with d = `direction` when `faceDirection`, else the unit
// vector from the part to `target` (the main camera when `faceMainCamera`).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"

namespace game {

class FaceTarget : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<FaceTarget>& t) {
    t.field("target", &FaceTarget::target);
    t.field("force", &FaceTarget::force);
    t.field("offset", &FaceTarget::offset);
    t.field("faceMainCamera", &FaceTarget::faceMainCamera);
    t.field("faceDirection", &FaceTarget::faceDirection);
    t.field("direction", &FaceTarget::direction);
  }

  void onCreate() override;
  void onStart() override;
  void fixedUpdate() override;

  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Rigidbody> rigidbody;
  float force = 10;
  engine::Vector3 offset{0, 0, 1};
  bool faceMainCamera = false;
  bool faceDirection = false;
  engine::Vector3 direction{};
};

}  // namespace game
