#pragma once
// A character's numeric attributes. By name ("the indexer") exactly "health",
// "money" and "speed" are known: reading another name gives an empty value and
// writing one does nothing; a written value must hold a float.
#include <any>
#include <string_view>

#include "engine/core/component.h"

namespace game {

class AttributesModel : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<AttributesModel>& t) {
    t.field("health", &AttributesModel::health);
    t.field("maxHealth", &AttributesModel::maxHealth);
    t.field("money", &AttributesModel::money);
    t.field("speed", &AttributesModel::speed);
  }

  // The value under `name` as a float, or empty.
  std::any Get(std::string_view name) const;
  // Throws InvalidCastError when `value` holds no float and the name is known.
  void Set(std::string_view name, const std::any& value);

  float health = 100;
  float maxHealth = 100;
  float money = 0;
  float speed = 200;

 private:
  float* slot(std::string_view name);
};

}  // namespace game
