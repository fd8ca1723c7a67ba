#pragma once
// The pinball table's flippers. While the primary pointer is held, a press on the left
// half of the screen swings the left flipper and one on the right half (the centre
// included) the right one; at a keyboard the Left and Right keys do the same. A swing
// turns the flipper to its swung rotation in 0.2 s and back (0.4 s in all; while it runs
// neither flipper swings again) and throws every body within 4 units of this object
// upwards: an explosion force of `_force` at this object's position moved by a random
// −1.5 … 1.5 along x, radius 2, upward modifier 4.
//
//   {"type": "PinController", "_leftPin": {"ref": "LeftFlipper"}, "_rightPin": {"ref": "RightFlipper"},
//    "_force": 500}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tween.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PinController : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<PinController>& t);

  static constexpr float kSwingSeconds = 0.2f;
  static constexpr float kReach = 4.0f;
  static constexpr float kRandomX = 1.5f;
  static constexpr float kRadius = 2.0f;
  static constexpr float kUpwardsModifier = 4.0f;

  void onStart() override;
  void update() override;
  void onDestroy() override;

  // Swings one flipper unless one is swinging.
  void ActivatePin(bool isLeft);
  // Throws the bodies near the flippers upwards.
  void UpHero();
  // Waits for the swing to end, then lets the next one start.
  engine::Routine EndTween();
  bool Swinging() const { return static_cast<bool>(_currentActiveTween); }

  engine::Ref<engine::SceneObject> _leftPin, _rightPin;
  float _force = 500;
  engine::Quaternion _leftRotation = engine::Quaternion::fromEuler(0, -180, -180);
  engine::Quaternion _rightRotation = engine::Quaternion::fromEuler(0, -180, 360);
  int _screenCenter = 0;
  engine::Tween _currentActiveTween;
  engine::Ref<engine::Rigidbody> _leftRigidbody, _rightRigidbody;  // not used further
};

}  // namespace game
