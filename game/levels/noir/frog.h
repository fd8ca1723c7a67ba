#pragma once
// A hopping frog prop. It remembers where it started; every second it hops (a push of
// `force` along `raycast` on its rigid body), but only once a probe along `raycast` has
// found the way ahead clear for `distance` units (once clear, always clear). More than 2
// units from its start it stops hopping for good. Its sphere collider grows by the frame
// time each frame until its radius is 2, whether it hops or not.
//
//   {"type": "Frog", "distance": 1, "raycast": [0, 0.5, 1], "force": 30,
//    "_sphereCollider": {"ref": "Frog", "component": "SphereCollider"}}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/collision.h"
#include "engine/physics/sphere_collider.h"

namespace game {

class Frog : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<Frog>& t);

  static constexpr float kRange = 2.0f;        // units from the start before it stops
  static constexpr float kHopSeconds = 1.0f;
  static constexpr float kProbeStart = 0.1f;   // the probe starts this far ahead
  static constexpr float kMaxRadius = 2.0f;

  void onStart() override;
  void update() override;

  float distance = 1;
  engine::Vector3 raycast{0, 0, 1};
  float force = 30;
  engine::Ref<engine::SphereCollider> _sphereCollider;
  engine::Vector3 initialPosition;
  bool hit = false;
  engine::Ray ray;
  engine::RaycastHit hitInfo;
  float timer = 0;
  bool founded = false;
  bool frog = true;

 private:
  void Grow();
};

}  // namespace game
