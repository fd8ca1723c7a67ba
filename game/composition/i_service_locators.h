#pragma once
#include <optional>
#include <string_view>

#include "game/composition/service_locator.h"

namespace game {

class IServiceLocatorsModel;

// A character's named reference points, looked up by name.
class IServiceLocators {
 public:
  virtual ~IServiceLocators() = default;
  // The first locator of the model whose name equals `name`, or nothing.
  virtual std::optional<ServiceLocator> GetLocator(std::string_view name) const = 0;
  virtual void SetModel(IServiceLocatorsModel* model) = 0;
  virtual IServiceLocatorsModel* Model() const = 0;
};

}  // namespace game
