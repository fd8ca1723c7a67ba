/*
 * Stores a list of named locators as a component field and exposes it read-only through the model
 * interface.
 */
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/composition/i_service_locators_model.h"

namespace game {

class ServiceLocatorModel : public engine::Component, public IServiceLocatorsModel {
 public:
  static void describe(engine::TypeBuilder<ServiceLocatorModel>& t) {
    t.field("_serviceLocators", &ServiceLocatorModel::_serviceLocators);
  }

  // A reference to the component's own list, valid only while the component lives.
  const std::vector<ServiceLocator>& GetServiceLocators() const override { return _serviceLocators; }

  std::vector<ServiceLocator> _serviceLocators;
};

}  // namespace game
