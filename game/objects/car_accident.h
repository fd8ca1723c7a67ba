#pragma once
// A car that crosses the road once a character walks into this trigger volume: while
// it drives its velocity is 30 along this component's forward axis; once it passes
// z = 50 it stops and goes back to `startPos`.
//
//   {"type": "CarAccident", "car": {"ref": "Car"}, "startPos": [3, 0.08, -13.4]}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace game {

class CarAccident : public engine::Component {
 public:
  static constexpr float kSpeed = 30;
  static constexpr float kEndZ = 50;
  // The physics layer of the characters whose entry starts the car.
  static constexpr int kCharacterLayer = 8;

  engine::Ref<engine::SceneObject> car;
  engine::Vector3 startPos{3, 0.08f, -13.4f};
  bool move = false;

  void onTriggerEnter(engine::Collider& other) override;
  void update() override;

  static void describe(engine::TypeBuilder<CarAccident>& t) {
    t.field("car", &CarAccident::car);
    t.field("startPos", &CarAccident::startPos);
  }
};

}  // namespace game
