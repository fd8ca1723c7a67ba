#pragma once
// Keyboard mover for editor play: moves its object over the ground plane with the
// arrow keys, (dx, 0, dz) * frame time * movementspeed. Left wins over Right and Down
// over Up when both are held.
//
//   {"type": "CameraControll", "movementspeed": 5}
#include "engine/core/component.h"

namespace game {

class CameraControll : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<CameraControll>& t) {
    t.field("movementspeed", &CameraControll::movementspeed);
  }

  void update() override;

  float movementspeed = 5;
};

}  // namespace game
