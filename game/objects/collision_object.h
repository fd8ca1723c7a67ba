#pragma once
// A marker component with no behaviour.
#include "engine/core/component.h"

namespace game {

class CollisionObject : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<CollisionObject>&) {}
};

}  // namespace game
