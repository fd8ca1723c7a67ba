/*
 * Resolves attribute names to fields in one place, for reading and writing alike.
 */
#include "game/puppet/attributes_model.h"

#include <string>

#include "game/util/invalid_cast_error.h"

namespace game {

float* AttributesModel::slot(std::string_view name) {
  if (name == "health") return &health;
  if (name == "money") return &money;
  if (name == "speed") return &speed;
  return nullptr;
}

std::any AttributesModel::Get(std::string_view name) const {
  // The cast lets this const read share slot; the value is copied out and nothing is written
  // through the pointer.
  float* value = const_cast<AttributesModel*>(this)->slot(name);
  return value ? std::any(*value) : std::any();
}

void AttributesModel::Set(std::string_view name, const std::any& value) {
  float* target = slot(name);
  if (!target) return;
  // The pointer form gives null for another type instead of throwing; an int 5 or a double 5.0
  // ends in the error below.
  const float* given = std::any_cast<float>(&value);
  if (!given) throw InvalidCastError("the attribute " + std::string(name) + " takes a float");
  *target = *given;
}

}  // namespace game
