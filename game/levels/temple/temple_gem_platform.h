#pragma once
// The platform the first gem goes on. It starts at `initialPosition` (local); LiftUp
// raises it to `liftPosition` over 1.5 s and only then (`lifted`) does its trigger accept
// a gem: a character that enters the trigger carrying the item named "Gem" lets go of it,
// the gem is fixed in `_socket`, and the two beams (`_shieldBeam`, `_laserBeam`) come on.
// The keyboard key A also lifts it.
//
//   {"type": "TempleGemPlatform", "initialPosition": [0, -1, 0], "liftPosition": [0, 0.5, 0],
//    "_socket": {"ref": "GemPlatform/Socket"}, "_shieldBeam": {"ref": "ShieldBeam"},
//    "_laserBeam": {"ref": "LaserBeam"}}
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace game {

class TempleGemPlatform : public engine::Component {
 public:
  static constexpr float kLiftSeconds = 1.5f;
  static constexpr const char* kGemName = "Gem";

  engine::Vector3 initialPosition{};
  engine::Vector3 liftPosition{};
  engine::Ref<engine::SceneObject> _socket;
  engine::Ref<engine::SceneObject> _shieldBeam;
  engine::Ref<engine::SceneObject> _laserBeam;
  engine::Event<> OnSocketInstalled;
  engine::Event<> OnLifted;
  bool lifted = false;

  void onCreate() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

  void LiftUp();

  static void describe(engine::TypeBuilder<TempleGemPlatform>& t) {
    t.field("initialPosition", &TempleGemPlatform::initialPosition);
    t.field("liftPosition", &TempleGemPlatform::liftPosition);
    t.field("_socket", &TempleGemPlatform::_socket);
    t.field("_shieldBeam", &TempleGemPlatform::_shieldBeam);
    t.field("_laserBeam", &TempleGemPlatform::_laserBeam);
  }
};

}  // namespace game
