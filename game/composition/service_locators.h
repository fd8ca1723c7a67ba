/*
 * Looks up a character's locators by name in a model held by reference, which can be set as a
 * field or replaced at run time.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/composition/i_service_locators.h"
#include "game/composition/i_service_locators_model.h"

namespace game {

class ServiceLocators : public engine::Component, public IServiceLocators {
 public:
  static void describe(engine::TypeBuilder<ServiceLocators>& t) { t.field("_model", &ServiceLocators::_model); }

  // Scans in list order, so the first of two equal names wins. Gives nullopt without a model or a
  // match.
  std::optional<ServiceLocator> GetLocator(std::string_view name) const override {
    if (IServiceLocatorsModel* model = _model.get())
      for (const ServiceLocator& locator : model->GetServiceLocators())
        if (locator.name == name) return locator;
    return std::nullopt;
  }
  void SetModel(IServiceLocatorsModel* model) override { _model = engine::Ref<IServiceLocatorsModel>(model); }
  IServiceLocatorsModel* Model() const override { return _model.get(); }

  engine::Ref<IServiceLocatorsModel> _model;
};

}  // namespace game
