/*
 * Turns damage and pick-ups into changes of a character's attributes and reports them. SetModel
 * must come first, as adopt both stores the model copy and builds the rules bound to it.
 * RecieveDamage and OnObjectPicked read the current value and hand it with the change to
 * ChangeAttribute, which finds the rule by name, lets it compute and store, and then raises both
 * change events.
 */
#include "game/puppet/attributes_control.h"

#include <charconv>
#include <memory>

#include <fmt/format.h>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/objects/i_pickable.h"
#include "game/puppet/health_attribute_compute.h"
#include "game/puppet/i_damage_data.h"
#include "game/puppet/picked_data.h"
#include "game/puppet/simple_additive_compute.h"

namespace game {

namespace {
float parseOrZero(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: "12.5" gives 12.5, while "12abc" stops at the a, before the
  // end, and gives 0. An empty text or a leading space fails too.
  if (error != std::errc() || ptr != end) return 0;
  return value;
}
}  // namespace

void AttributesControl::SetModel(const AttributesModel& model) {
  engine::InstantiateOptions options;
  options.parent = &object();
  adopt(engine::instantiate(world(), model.object(), options));
}

void AttributesControl::SetModel(const engine::ObjectTemplate& modelTemplate) {
  engine::InstantiateOptions options;
  options.parent = &object();
  adopt(engine::instantiate(world(), modelTemplate, options));
}

void AttributesControl::adopt(engine::SceneObject& copy) {
  // A character taken from its pool again gets a fresh copy; the old one goes.
  if (AttributesModel* previous = _attributesModel.get()) world().destroy(previous->object());
  _attributesModel = copy.getComponentInChildren<AttributesModel>(true);
  // The old rules hold a plain pointer to the previous model, so they go even when the new copy
  // turns out to have no model.
  attributesComputes.clear();
  if (!_attributesModel) {
    engine::Log::error("AttributesControl: the model {0} has no AttributesModel", copy.name());
    return;
  }
  AttributesModel* model = _attributesModel.get();
  attributesComputes["health"] =
      AttributeCompute{std::make_shared<HealthAttributeCompute>(), model, "health", [this] { CheckAllHealthLost(); }};
  attributesComputes["money"] = AttributeCompute{std::make_shared<SimpleAdditiveCompute>(), model, "money", nullptr};
}

void AttributesControl::Dispose() {
  // The rules go first because each holds a plain pointer to the model that is destroyed next.
  attributesComputes.clear();
  if (AttributesModel* model = _attributesModel.get()) world().destroy(model->object());
  _attributesModel.reset();
}

// Runs as the health rule's callback, after the store, so health is already the new value here;
// exactly 0 counts as lost.
void AttributesControl::CheckAllHealthLost() {
  if (AttributesModel* model = _attributesModel.get(); model && model->health <= 0) AllHealthLostEvent.raise();
}

void AttributesControl::RecieveDamage(const IDamageData& data) {
  const float damage = data.Damage();
  // Stops zero and negative damage; a negative one would otherwise be passed on as a positive
  // change.
  if (damage <= 0) return;
  const float health = _attributesModel ? _attributesModel->health : 0;
  // Damage goes in as a negative change: 30 damage at health 100 becomes old value 100 and change
  // -30.
  ChangeAttribute("health", health, -damage);
}

void AttributesControl::OnObjectPicked(const PickedData& pickedData) {
  engine::SceneObject* picked = pickedData.objectThatPicked.get();
  if (!picked) return;
  IPickable* pickable = picked->getComponent<IPickable>();
  // A pick-up worth nothing changes no attribute; such pick-ups (the runner's coins and
  // letters) are counted by the level's steps, under names no attribute has.
  if (!pickable || pickable->Value() == 0) return;
  const std::string name = pickable->AttributeName();
  AttributesModel* model = _attributesModel.get();
  const std::any value = model ? model->Get(name) : std::any();
  // Get yields a float or nothing, so once this test is passed the any_cast below cannot throw.
  // Without a model the value is empty as well.
  if (!value.has_value()) {
    // A content fault of the pick-up: one line naming it, and the character plays on.
    engine::Log::error("AttributesControl: the pick-up {0} names the unknown attribute '{1}' (attributeName)",
                       picked->name(), name);
    return;
  }
  ChangeAttribute(name, std::any_cast<float>(value), pickable->Value());
}

void AttributesControl::ChangeAttribute(std::string_view attrName, float oldValue, float newValue) {
  const std::string name(attrName);
  float result = 0;
  if (auto it = attributesComputes.find(name); it != attributesComputes.end()) {
    result = it->second.Compute(oldValue, newValue);
  } else {
    engine::Log::error("Attribute model doesn't contain requested attrName field {0}", name);
  }
  // Both events carry the computed result, not the change that came in as newValue.
  AttributeChanged.raise(name, fmt::format("{}", oldValue), fmt::format("{}", result));
  AttributeChangedParsed.raise(name, oldValue, result);
}

void AttributesControl::ChangeAttribute(std::string_view attrName, std::string_view oldValue, std::string_view newValue) {
  ChangeAttribute(attrName, parseOrZero(oldValue), parseOrZero(newValue));
}

}  // namespace game
