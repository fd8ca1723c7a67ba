#pragma once
// A lifetime: `deathtimer` seconds after it is enabled, its object goes back to its pool
// (or is destroyed when it has none). With `restoreScale`, the object gets back the
// scale it had when enabled.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace game {

class DestroyMe : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<DestroyMe>& t) {
    t.field("deathtimer", &DestroyMe::deathtimer);
    t.field("restoreScale", &DestroyMe::restoreScale);
  }

  void onEnable() override;
  void onDisable() override;
  void update() override;

  float deathtimer = 10;
  bool restoreScale = false;
  float timer = 0;
  engine::Vector3 initialScale{1, 1, 1};
};

}  // namespace game
