#pragma once
// The character component under which the visible model is instantiated (ViewControl).
#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class IViewModel;

class IViewControl {
 public:
  virtual ~IViewControl() = default;

  virtual engine::Transform& GetTransform() const = 0;
  virtual engine::SceneObject& GetGameObject() const = 0;
  virtual IViewModel* GetViewModel() const = 0;
  virtual void SetViewModel(IViewModel* viewModel) = 0;
  virtual void SetModel(engine::SceneObject& model) = 0;
  virtual void Dispose() = 0;
  // The model's forward direction.
  virtual engine::Vector3 GetViewVector() const = 0;
};

}  // namespace game
