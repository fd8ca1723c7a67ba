#pragma once
// Logs its contacts ("ONColl: <own name> <other name>") and the trigger volumes it
// enters ("ONTrigger: <own name> <other name>"): a designer's probe.
//
//   {"type": "OnCollisionEnterTest"}
#include "engine/core/component.h"

namespace game {

class OnCollisionEnterTest : public engine::Component {
 public:
  void onCollisionEnter(const engine::Collision& collision) override;
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<OnCollisionEnterTest>&) {}
};

}  // namespace game
