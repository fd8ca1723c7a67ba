/*
 * Copies an object through its type description instead of code written per class.
 * MakeShallowCopyOf creates the new instance, then copyFields recurses up to the root class and
 * hands each field to SetField, directly or behind the simple-type test. That test looks in one
 * set, built on first use and shared by later calls.
 */
#include "game/util/reflection.h"

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace game::Reflection {
namespace {

// Wrapping goes one level deep: int32_t adds itself, its optional and its vector, but no vector of
// vectors.
template <typename... Ts>
void addPlain(std::unordered_set<std::type_index>& out) {
  (out.insert(typeid(Ts)), ...);
  (out.insert(typeid(std::optional<Ts>)), ...);
  (out.insert(typeid(std::vector<Ts>)), ...);
}

const std::unordered_set<std::type_index>& simpleTypes() {
  static const std::unordered_set<std::type_index> types = [] {
    std::unordered_set<std::type_index> out;
    addPlain<bool, char, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double,
             std::string>(out);
    return out;
  }();
  return types;
}

}  // namespace

// The match is exact, so an enum is not simple, whatever its underlying type.
bool IsSimpleType(std::type_index type) { return simpleTypes().count(type) != 0; }

bool SetField(const engine::FieldInfo& field, void* copy, const void* source) {
  if (field.is(engine::kFieldInjected) || !field.copy) return false;
  try {
    field.copy(copy, source);
    return true;
  } catch (const std::exception&) {
    // One field that cannot be copied does not stop the others.
    return false;
  }
}

bool SetFieldifSimpleType(const engine::FieldInfo& field, void* copy, const void* source) {
  return IsSimpleType(field.valueType) && SetField(field, copy, source);
}

namespace {

// Bases first, then each class's own fields, each at its declaring class's address.
void copyFields(const engine::TypeInfo& full, const engine::TypeInfo& declaring, void* copy, const void* source,
                bool simpleTypesOnly) {
  // The recursion passes the original pointers on unchanged, because each upcast starts from
  // `full`, not from the class below.
  if (declaring.base) copyFields(full, *declaring.base, copy, source, simpleTypesOnly);
  void* to = full.upcast(copy, declaring.type);
  const void* from = full.upcast(const_cast<void*>(source), declaring.type);  // upcasts only adjust the pointer
  for (const auto& field : declaring.ownFields) {
    if (simpleTypesOnly) SetFieldifSimpleType(field, to, from);
    else SetField(field, to, from);
  }
}

}  // namespace

void* MakeShallowCopyOf(const engine::TypeInfo& type, const void* object, bool simpleTypesOnly) {
  if (!type.create) throw std::invalid_argument("MakeShallowCopy: " + type.name + " has no parameterless constructor");
  void* copy = type.create();
  copyFields(type, type, copy, object, simpleTypesOnly);
  return copy;
}

}  // namespace game::Reflection
