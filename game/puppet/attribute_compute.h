#pragma once
// One attribute's compute rule bound to a model: computes, stores the result under
// `attributeName`, then runs `callBack` (health uses it to detect the loss of all
// health before the change events go out).
#include <functional>
#include <memory>
#include <string>

#include "game/puppet/i_attribute_compute.h"

namespace game {

struct AttributeCompute {
  std::shared_ptr<IAttributeCompute> attributeCompute;
  AttributesModel* model = nullptr;
  std::string attributeName;
  std::function<void()> callBack;

  float Compute(float oldValue, float newValue);
};

}  // namespace game
