#pragma once
// Moves its object along its own forward axis at `speed` units per second.
//
//   {"type": "MoveTranslate", "speed": 2}
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

class MoveTranslate : public engine::Component {
 public:
  float speed = 0;

  void update() override {
    transform().setPosition(transform().position() + transform().forward() * (speed * world().time().deltaTime()));
  }

  static void describe(engine::TypeBuilder<MoveTranslate>& t) { t.field("speed", &MoveTranslate::speed); }
};

}  // namespace game
