#pragma once
// Keeps its body part upright: each frame a pair of opposite impulses, world up *
// `force` * frame time at the local point `offset` and the reverse at -`offset`, turns
// the part's `offset` axis toward world up without pushing it anywhere.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"

namespace game {

class HoldUpright : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<HoldUpright>& t) {
    t.field("force", &HoldUpright::force);
    t.field("offset", &HoldUpright::offset);
  }

  void onCreate() override;
  void onStart() override;
  void update() override;

  engine::Ref<engine::Rigidbody> rigidbody;
  float force = 10;
  engine::Vector3 offset{0, 1, 0};
};

// The shared push of the torso components: `impulse` at the part's local point
// `offset` and its opposite at -`offset` (a pure turn).
void ApplyTurningPair(engine::Rigidbody& body, engine::Vector3 offset, engine::Vector3 impulse);

}  // namespace game
