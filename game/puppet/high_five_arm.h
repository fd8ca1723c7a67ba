#pragma once
// A target for the high-five movement state: every live instance is listed in the
// shared registry `highFiveArms` (added at creation, removed when destroyed).
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace game {

class HighFiveArm : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<HighFiveArm>&) {}

  void onCreate() override;
  void onDestroy() override;

  // The registered arm nearest to `position` among those closer than `range` and
  // farther than 0.01 (the first registered among equals); null when none qualifies.
  static HighFiveArm* GetNearestWithin(engine::Vector3 position, float range);

  static std::vector<HighFiveArm*> highFiveArms;
};

}  // namespace game
