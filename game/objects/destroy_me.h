#pragma once
// A lifetime: once enabled for `deathtimer` seconds the object goes back to its pool
// (or is destroyed when it belongs to none). With `restoreScale` a reused object gets
// back the scale it had when it was enabled.
//
//   {"type": "DestroyMe", "deathtimer": 10, "restoreScale": false}
#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace game {

class DestroyMe : public engine::Component {
 public:
  float deathtimer = 10;
  bool restoreScale = false;
  float timer = 0;
  engine::Vector3 initialScale{1, 1, 1};

  void onEnable() override;
  void onDisable() override;
  void update() override;

  static void describe(engine::TypeBuilder<DestroyMe>& t);
};

}  // namespace game
