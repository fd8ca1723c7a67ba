/*
 * Answers questions about registered classes at run time: what they derive from, which fields they
 * have and how to find them by name or type. Objects travel as untyped pointers, so each step from
 * a class to its base goes through upcast(), which yields null for a type that was not registered
 * as a base.
 */
#include "engine/core/type_registry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

bool TypeInfo::derivesFrom(std::type_index other) const { return upcasts.count(other) != 0; }

void* TypeInfo::upcast(void* object, std::type_index to) const {
  auto it = upcasts.find(to);
  return it == upcasts.end() ? nullptr : it->second(object);
}

void TypeInfo::forEachField(void* object, const std::function<void(const FieldInfo&, void*)>& visit) const {
  // A base subobject may lie at another address than the whole object, and field functions cast
  // the pointer straight to their declaring class. The pointer is therefore converted at each
  // level.
  if (base) base->forEachField(upcast(object, base->type), visit);
  for (const auto& f : ownFields) visit(f, object);
}

void TypeInfo::forEachField(const void* object, const std::function<void(const FieldInfo&, const void*)>& visit) const {
  auto* mutableObject = const_cast<void*>(object);  // upcasts only adjust the pointer
  if (base) base->forEachField(static_cast<const void*>(upcast(mutableObject, base->type)), visit);
  for (const auto& f : ownFields) visit(f, object);
}

const FieldInfo* TypeInfo::findField(std::string_view fieldName, const TypeInfo** declaring) const {
  // The walk goes from derived to base, so a field hides a base field of the same name;
  // allFields() lists both.
  for (const TypeInfo* t = this; t; t = t->base) {
    for (const auto& f : t->ownFields) {
      if (f.name == fieldName) {
        if (declaring) *declaring = t;
        return &f;
      }
    }
  }
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
  std::vector<const FieldInfo*> out;
  if (base) out = base->allFields();
  for (const auto& f : ownFields) out.push_back(&f);
  return out;
}

TypeRegistry& TypeRegistry::global() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::derivedFrom(std::type_index base) const {
  std::vector<const TypeInfo*> out;
  for (const auto& t : types_)
    if (t->derivesFrom(base)) out.push_back(t.get());
  return out;
}

std::string typeNameOf(std::type_index type) {
  if (const TypeInfo* info = TypeRegistry::global().find(type)) return info->name;
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates its result with malloc; freeing null after a failure does nothing.
  std::free(demangled);
  if (auto colon = out.rfind("::"); colon != std::string::npos) out = out.substr(colon + 2);
  return out;
}

}  // namespace engine
