#pragma once
// Spins its object about its forward axis at 10 degrees per second (a turning halo
// behind an interface picture).
#include "engine/core/component.h"

namespace game {

class RotateUI : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 10;
  static void describe(engine::TypeBuilder<RotateUI>&) {}
  void update() override;
};

}  // namespace game
