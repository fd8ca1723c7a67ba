#pragma once
// Identity of a concrete action class: one key per class, equal for two instances of
// the same class. Prints as the class name (its registered name, else the C++ class
// name without namespaces). An empty key names no class.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/type_registry.h"

namespace game {

class TypeKey {
 public:
  TypeKey() = default;
  explicit TypeKey(const std::type_info& type) : _type(type) {}
  explicit TypeKey(std::type_index type) : _type(type) {}

  template <typename T>
  static TypeKey Of() {
    return TypeKey(typeid(T));
  }
  // The key of an object's dynamic (most derived) class.
  template <typename T>
  static TypeKey OfInstance(const T& instance) {
    return TypeKey(typeid(instance));
  }

  // The key of a class registered under `className`; empty when there is none.
  static TypeKey Named(std::string_view className) {
    const engine::TypeInfo* info = engine::TypeRegistry::global().find(className);
    return info ? TypeKey(info->type) : TypeKey();
  }

  bool IsEmpty() const { return _type == std::type_index(typeid(void)); }
  std::string Name() const { return IsEmpty() ? std::string() : engine::typeNameOf(_type); }
  std::type_index Index() const { return _type; }

  friend bool operator==(const TypeKey& a, const TypeKey& b) { return a._type == b._type; }

 private:
  std::type_index _type = typeid(void);
};

}  // namespace game

template <>
struct fmt::formatter<game::TypeKey> : fmt::formatter<std::string> {
  template <typename Context>
  auto format(const game::TypeKey& key, Context& context) const {
    return fmt::formatter<std::string>::format(key.Name(), context);
  }
};
