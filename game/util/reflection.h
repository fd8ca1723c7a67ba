#pragma once
// Shallow copies of described classes, made by walking their field descriptions (the
// fields a class lists in its `describe`, injected services left out).
//
//   auto copy = Reflection::MakeShallowCopy(record, /*SimpleTypesOnly*/ true);
//
// With SimpleTypesOnly, only fields of the standard library's plain types are copied:
// numbers, bool, std::string, and optionals and vectors of those. Other fields keep the
// value a fresh instance has. Vectors are C++ values, so a copied list holds the same
// elements but is not shared with the source.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/core/type_registry.h"

namespace game::Reflection {

// True for the plain standard types above.
bool IsSimpleType(std::type_index type);

// Copies one field from `source` to `copy` (both objects of the field's declaring
// class). A field that cannot be copied is skipped; false then.
bool SetField(const engine::FieldInfo& field, void* copy, const void* source);
bool SetFieldifSimpleType(const engine::FieldInfo& field, void* copy, const void* source);

// A new instance of `type` (the caller owns it), made by its parameterless constructor,
// with the fields copied from `object`, an instance of `type`. Throws
// std::invalid_argument when the class cannot be created.
void* MakeShallowCopyOf(const engine::TypeInfo& type, const void* object, bool simpleTypesOnly);

template <typename T>
std::unique_ptr<T> MakeShallowCopy(const T& object, bool simpleTypesOnly) {
  const engine::TypeInfo* type = engine::TypeRegistry::global().find(typeid(object));
  if (!type) throw std::invalid_argument("MakeShallowCopy: " + engine::typeNameOf(typeid(object)) + " is not registered");
  if (type->type != typeid(T))
    throw std::invalid_argument("MakeShallowCopy: copy a " + type->name + " through its own type");
  return std::unique_ptr<T>(static_cast<T*>(MakeShallowCopyOf(*type, &object, simpleTypesOnly)));
}

}  // namespace game::Reflection
