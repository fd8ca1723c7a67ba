#pragma once
// A place the hidden lever may stand (kept with the lever; the lever does not read it).
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace game {

struct LevelerAvailablePosition {
  engine::Vector3 position{};
  engine::Quaternion rotation = engine::Quaternion::identity();

  static void describe(engine::TypeBuilder<LevelerAvailablePosition>& t) {
    t.field("position", &LevelerAvailablePosition::position);
    t.field("rotation", &LevelerAvailablePosition::rotation);
  }
};

}  // namespace game
