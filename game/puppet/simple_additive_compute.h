#pragma once
#include "game/puppet/i_attribute_compute.h"

namespace game {

// The old value plus the change.
class SimpleAdditiveCompute : public IAttributeCompute {
 public:
  float Compute(float newValue, float oldValue, AttributesModel&) override { return newValue + oldValue; }
};

}  // namespace game
