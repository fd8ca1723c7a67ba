#pragma once
// Gravity of its own for a rigid body: the body's gravity is switched off and each
// physics step adds globalGravity x gravityScale along world up as an acceleration.
//
//   {"type": "GravityScale", "gravityScale": 0.3}
#include "engine/core/component.h"

namespace game {

class GravityScale : public engine::Component {
 public:
  static constexpr float globalGravity = -9.81f;
  float gravityScale = 1;

  void onEnable() override;
  void fixedUpdate() override;

  static void describe(engine::TypeBuilder<GravityScale>& t) { t.field("gravityScale", &GravityScale::gravityScale); }
};

}  // namespace game
