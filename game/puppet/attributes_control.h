#pragma once
// Owns the character's copy of its attributes model and applies changes through the
// compute rules: "health" (capped at maxHealth; its callback reports the loss of all
// health) and "money" (additive). Every change is reported as texts and as numbers.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/puppet/attribute_compute.h"
#include "game/puppet/attributes_model.h"
#include "game/puppet/i_attributes_control.h"
#include "game/puppet/i_collision_control.h"

namespace game {


class AttributesControl : public engine::Component, public IAttributesControl {
 public:
  static void describe(engine::TypeBuilder<AttributesControl>& t) {
    t.inject("_collisionControl", &AttributesControl::_collisionControl, true);
  }

  engine::Transform& GetTransform() const override { return transform(); }
  engine::SceneObject& GetGameObject() const override { return object(); }
  void RecieveDamage(const IDamageData& data) override;
  void OnObjectPicked(const PickedData& pickedData) override;
  AttributesModel* GetAttributesModel() const override { return _attributesModel.get(); }
  void SetAttributesModel(AttributesModel* model) override { _attributesModel = model; }
  void SetModel(const AttributesModel& model) override;
  void SetModel(const engine::ObjectTemplate& modelTemplate) override;
  // Forgets the compute rules and destroys the model copy.
  void Dispose() override;

  // Applies `change` to the attribute whose current value is `oldValue`.
  void ChangeAttribute(std::string_view attrName, float oldValue, float newValue);
  // The same with texts; a text that does not parse as a number counts as 0.
  void ChangeAttribute(std::string_view attrName, std::string_view oldValue, std::string_view newValue);

  ICollisionControl* _collisionControl = nullptr;
  engine::Ref<AttributesModel> _attributesModel;
  std::map<std::string, AttributeCompute, std::less<>> attributesComputes;

 private:
  void adopt(engine::SceneObject& copy);
  void CheckAllHealthLost();
};

}  // namespace game
