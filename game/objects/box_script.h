#pragma once
// A box that a level wants pushed home: it raises Done when it enters a trigger volume
// whose object is named "BoxTrigger" (a pressure plate).
//
//   {"type": "BoxScript"}
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class BoxScript : public engine::Component {
 public:
  static constexpr const char* kTriggerName = "BoxTrigger";
  engine::Event<> Done;

  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<BoxScript>&) {}
};

}  // namespace game
