#pragma once
#include <vector>

#include "game/composition/service_locator.h"

namespace game {

// The designer-set list of a character's named reference points.
class IServiceLocatorsModel {
 public:
  virtual ~IServiceLocatorsModel() = default;
  virtual const std::vector<ServiceLocator>& GetServiceLocators() const = 0;
};

}  // namespace game
