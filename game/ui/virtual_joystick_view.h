#pragma once
// The on-screen joystick: while a slide steers the puppet (a finger or the steering
// keys), a ring shows where it went down and a knob where it is now, held inside the
// ring's `radius`; between slides both are hidden. It sits on a canvas object with two
// children, "Base" (the ring) and "Knob", each with a RectTransform and an Image.
//
//   {"type": "VirtualJoystickView", "radius": 80}
#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {
class RectTransform;
}

namespace game {

class InputManager;

class VirtualJoystickView : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<VirtualJoystickView>& t);

  void onStart() override;
  void lateUpdate() override;

  float radius = 80;  // canvas units: how far the knob may leave the ring's centre
  InputManager* _inputManager = nullptr;

 private:
  void Show(bool shown);

  engine::RectTransform* base_ = nullptr;
  engine::RectTransform* knob_ = nullptr;
  bool shown_ = true;
};

}  // namespace game
