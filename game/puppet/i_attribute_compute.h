#pragma once
namespace game {

class AttributesModel;

// How a change of one attribute turns into its new value.
class IAttributeCompute {
 public:
  virtual ~IAttributeCompute() = default;
  virtual float Compute(float newValue, float oldValue, AttributesModel& model) = 0;
};

}  // namespace game
