#pragma once
// A bumper: a contact with a body on the "Character" layer (8) throws every body within
// 4 units away from it (an explosion force of `_force` at its position, radius 3, no
// upward modifier) and, unless it is a ring, flashes `_pin` white and `_pinGlow` on for
// 0.1 s. A disabled bumper does nothing.
//
//   {"type": "PinPassiveController", "_pin": {"ref": "Bumper/Cap"}, "_pinGlow": {"ref": "Bumper/Glow"},
//    "_force": 500, "isRing": false}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class PinPassiveController : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<PinPassiveController>& t);

  static constexpr int kCharacterLayer = 8;
  static constexpr float kReach = 4.0f;
  static constexpr float kRadius = 3.0f;
  static constexpr float kBlinkSeconds = 0.1f;

  void onStart() override;
  void onCollisionEnter(const engine::Collision& collision) override;

  void UpHero();
  engine::Routine Blink();
  int Hits() const { return _hits; }

  float _force = 500;
  engine::Tween _currentActiveTween;  // not used
  engine::Ref<engine::SceneObject> _pin, _pinGlow;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Color _color = engine::Color::white();
  bool isRing = false;

 private:
  int _hits = 0;
};

}  // namespace game
