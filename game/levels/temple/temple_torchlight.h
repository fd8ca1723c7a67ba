#pragma once
// A carried prop that hangs fixed until it is shaken loose (the torch, the shield).
// When created it makes its Carriable (on the same object) not carriable and switches
// the carriable's trigger volume off. Detach shakes it for `time` seconds; then its
// body falls (no longer kinematic), the trigger comes on and it can be taken. Taken into
// a hand it turns kinematic, its colliders stop touching the carrier, and OnLoadUpEvent
// is raised; dropped it falls again with its trigger off.
//
//   {"type": "TempleTorchlight"}   beside a Rigidbody and a Carriable
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class ICarriable;

class TempleTorchlight : public engine::Component {
 public:
  static constexpr int kVibrato = 40;
  static constexpr float kRandomness = 90;

  ICarriable* _carriable = nullptr;
  engine::Event<> OnLoadUpEvent;

  void onCreate() override;
  void onDestroy() override;

  void Detach(float time, float strength);
  void Drop();
  void EnableCarry(bool value);

  // The shake has finished (the prop fell loose).
  bool Loose() const { return loose_; }

  static void describe(engine::TypeBuilder<TempleTorchlight>&) {}

 private:
  void OnLoadUp();
  void OnDrop();
  void SetKinematic(bool value);
  void IgnoreCarrier(bool value);
  bool loose_ = false;
};

}  // namespace game
