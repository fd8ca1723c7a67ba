#pragma once
// The character component under which the hub instantiates the visible model; it keeps
// the model and reports its forward direction.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/puppet/i_view_control.h"

namespace game {

class ViewControl : public engine::Component, public IViewControl {
 public:
  static void describe(engine::TypeBuilder<ViewControl>&) {}

  engine::Transform& GetTransform() const override { return transform(); }
  engine::SceneObject& GetGameObject() const override { return object(); }
  IViewModel* GetViewModel() const override { return ViewModel; }
  void SetViewModel(IViewModel* value) override { ViewModel = value; }
  void SetModel(engine::SceneObject& model) override { viewModel = model; }
  // Not provided: throws NotImplementedError.
  void Dispose() override;
  // The model's forward direction (this object's before a model is set).
  engine::Vector3 GetViewVector() const override;

  IViewModel* ViewModel = nullptr;
  engine::Ref<engine::SceneObject> viewModel;
};

}  // namespace game
