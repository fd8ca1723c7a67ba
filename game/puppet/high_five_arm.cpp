/*
 * Keeps a shared list of raw pointers in step with the components' lifetimes and searches it
 * linearly, so removal on destruction is what prevents dangling entries.
 */
#include "game/puppet/high_five_arm.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace game {

std::vector<HighFiveArm*> HighFiveArm::highFiveArms;

void HighFiveArm::onCreate() { highFiveArms.push_back(this); }

void HighFiveArm::onDestroy() { std::erase(highFiveArms, this); }

HighFiveArm* HighFiveArm::GetNearestWithin(engine::Vector3 position, float range) {
  HighFiveArm* nearest = nullptr;
  float best = range;
  for (HighFiveArm* arm : highFiveArms) {
    const float d = engine::distance(arm->transform().position(), position);
    // Each match tightens the limit; the lower bound skips an arm located at the queried point
    // itself.
    if (d > 0.01f && d < best) {
      best = d;
      nearest = arm;
    }
  }
  return nearest;
}

}  // namespace game
