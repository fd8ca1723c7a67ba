#pragma once
// The targeting arrow's tuning, a designer asset:
//   {"type": "TargetingArrowSettings", "disableVerticalLockDistance": 3, "maxVerticalAngle": 45,
//    "followPointOffset": [0, 2.2, 0]}
#include "engine/core/assets.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector3.h"

namespace game {

class TargetingArrowSettings : public engine::DataAsset {
 public:
  // Horizontal distance (units) below which the arrow may tilt towards its target.
  float disableVerticalLockDistance = 3;
  // Tilt (degrees) at distance 0.
  float maxVerticalAngle = 45;
  // Offset of the arrow from the followed body (units).
  engine::Vector3 followPointOffset{0, 2.2f, 0};

  float DisableVerticalLockDistance() const { return disableVerticalLockDistance; }
  float MaxVerticalAngle() const { return maxVerticalAngle; }
  engine::Vector3 FollowPointOffset() const { return followPointOffset; }

  static void describe(engine::TypeBuilder<TargetingArrowSettings>& t) {
    t.field("disableVerticalLockDistance", &TargetingArrowSettings::disableVerticalLockDistance);
    t.field("maxVerticalAngle", &TargetingArrowSettings::maxVerticalAngle);
    t.field("followPointOffset", &TargetingArrowSettings::followPointOffset);
  }
};

}  // namespace game
