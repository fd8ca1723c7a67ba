#pragma once
// Health: the model's current health plus the change, never above maxHealth (no lower
// bound). Writes the model to the debug log.
#include "game/puppet/i_attribute_compute.h"

namespace game {

class HealthAttributeCompute : public IAttributeCompute {
 public:
  float Compute(float newValue, float oldValue, AttributesModel& model) override;
};

}  // namespace game
