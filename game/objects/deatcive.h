#pragma once
// Switches its own object off once it has been active for more than 2 seconds.
//
//   {"type": "Deatcive"}
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace game {

class Deatcive : public engine::Component {
 public:
  static constexpr float kLifetime = 2;
  float i = 0;

  void onEnable() override { i = 0; }
  void onStart() override { i = 0; }
  void update() override {
    i += world().time().deltaTime();
    if (i > kLifetime) object().setActive(false);
  }

  static void describe(engine::TypeBuilder<Deatcive>&) {}
};

}  // namespace game
