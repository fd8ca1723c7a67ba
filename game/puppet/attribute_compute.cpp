/*
 * Runs one attribute's rule and stores the result before the callback, which can therefore read
 * the new value.
 */
#include "game/puppet/attribute_compute.h"

#include "game/puppet/attributes_model.h"

namespace game {

float AttributeCompute::Compute(float oldValue, float newValue) {
  // The rule takes the new value first, the reverse of this method's own order.
  const float result = attributeCompute->Compute(newValue, oldValue, *model);
  model->Set(attributeName, result);
  if (callBack) callBack();
  return result;
}

}  // namespace game
