#pragma once
// A push for one muscle group of a ragdoll.
#include <cstdint>

#include "engine/math/vector3.h"

namespace game {

struct RagdollImpulseData {
  RagdollImpulseData(engine::Vector3 directionValue, int32_t group, float forceValue)
      : direction(directionValue), puppetGroup(group), force(forceValue) {}

  engine::Vector3 direction;
  int32_t puppetGroup;
  float force;
};

}  // namespace game
