/*
 * Treats newValue as a change, not a total: 80 of 100 plus 30 gives 100, and oldValue is ignored.
 */
#include "game/puppet/health_attribute_compute.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/puppet/attributes_model.h"

namespace game {

float HealthAttributeCompute::Compute(float newValue, float, AttributesModel& model) {
  engine::Log::info("{0}", model.debugName());
  return std::min(model.maxHealth, model.health + newValue);
}

}  // namespace game
