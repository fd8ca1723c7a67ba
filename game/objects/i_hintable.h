#pragma once
// A scene object that can show a hint about itself for a time.
namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class IHintable {
 public:
  virtual ~IHintable() = default;
  virtual engine::Transform& HintTransform() const = 0;
  virtual engine::SceneObject& HintObject() const = 0;
  virtual void ShowHint(float time) = 0;
  virtual void HideHint() = 0;
};

}  // namespace game
