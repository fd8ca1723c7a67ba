#pragma once
// Drifts the loading screen's background: each frame it moves its object by `speed` x
// frame time along the unit vector from its position towards the point whose
// coordinates are its own up direction.
//
//   {"type": "MoveLoadingBG", "speed": 200}
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

class MoveLoadingBG : public engine::Component {
 public:
  float speed = 200;

  void update() override {
    const engine::Vector3 toward = (transform().up() - transform().position()).normalized();
    transform().setPosition(transform().position() + toward * (speed * world().time().deltaTime()));
  }

  static void describe(engine::TypeBuilder<MoveLoadingBG>& t) { t.field("speed", &MoveLoadingBG::speed); }
};

}  // namespace game
