#pragma once
// The character's attributes (AttributesControl): its own copy of the model, changes
// through compute rules, change events as texts and as numbers, and the loss of all
// health.
#include <string>

#include "engine/core/event.h"

namespace engine {
class ObjectTemplate;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class AttributesModel;
class IDamageData;
struct PickedData;

class IAttributesControl {
 public:
  virtual ~IAttributesControl() = default;

  virtual engine::Transform& GetTransform() const = 0;
  virtual engine::SceneObject& GetGameObject() const = 0;
  // (name, old, new) as decimal texts.
  engine::Event<const std::string&, const std::string&, const std::string&> AttributeChanged;
  // (name, old, new) as numbers.
  engine::Event<const std::string&, float, float> AttributeChangedParsed;
  // Health is at or below zero after a health change (raised on every such change).
  engine::Event<> AllHealthLostEvent;
  virtual void RecieveDamage(const IDamageData& obj) = 0;
  virtual void OnObjectPicked(const PickedData& obj) = 0;
  virtual AttributesModel* GetAttributesModel() const = 0;
  virtual void SetAttributesModel(AttributesModel* model) = 0;
  // Makes the character's own copy of the model (of its scene object, or of a template
  // carrying one) under the attributes component's object.
  virtual void SetModel(const AttributesModel& model) = 0;
  virtual void SetModel(const engine::ObjectTemplate& modelTemplate) = 0;
  virtual void Dispose() = 0;
};

}  // namespace game
