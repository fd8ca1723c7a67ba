#pragma once
// Field descriptions and the registry of types by name.
//
// A class describes its fields once, in a static `describe(TypeBuilder<T>&)`:
//
//   static void describe(engine::TypeBuilder<Mover>& t) {
//     t.field("speed", &Mover::speed);              // saved in scenes, templates, records
//     t.exposed("duration", &Mover::duration);      // also copied from a graph node to its instance
//     t.inject("_players", &Mover::_players);       // filled by the dependency-injection container
//   }
//
// and is registered by name with `TypeRegistry::global().add<Mover, Component>("Mover")`.
// Scene and template loading, graph-node settings, saved records, shallow copies and
// debug dumps all read the same description.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/content_error.h"
#include "engine/core/json.h"

namespace engine {

class Component;
class ReadContext;
class WriteContext;

template <typename T>
struct FieldCodec;  // specialised in field_codec.h for every value type a field may have

enum FieldFlags : uint32_t {
  kFieldSerialized = 1u << 0,  // read from and written to content and records
  kFieldExposed = 1u << 1,     // a designer setting copied from a graph node to its runtime instance
  kFieldInjected = 1u << 2,    // filled by the container
  kFieldOptional = 1u << 3,    // injection may find nothing
};

// Which per-frame hooks and physics messages a component class overrides, so the frame
// loop and the physics step only visit those.
enum ComponentHooks : uint32_t {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookFixedUpdate = 1u << 2,
  kHookTriggerEnter = 1u << 3,
  kHookTriggerStay = 1u << 4,
  kHookTriggerExit = 1u << 5,
  kHookCollisionEnter = 1u << 6,
  kHookJointBreak = 1u << 7,
  kHookPhysicsMessages = kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit | kHookCollisionEnter | kHookJointBreak,
};

struct FieldInfo {
  std::string name;
  uint32_t flags = 0;
  std::type_index valueType = typeid(void);
  // All functions take a pointer to an object of the declaring class.
  std::function<void(void* object, const Json& value, ReadContext& context)> read;
  std::function<Json(const void* object, WriteContext& context)> write;
  std::function<void(void* destination, const void* source)> copy;
  std::function<void*(void* object)> address;
  // Injection: the contract type looked up, and how to store what was found. The
  // value passed to `inject` points at an object of the contract type.
  std::type_index contract = typeid(void);
  std::function<void(void* object, void* value)> inject;

  bool is(FieldFlags flag) const { return (flags & flag) != 0; }
};

class TypeInfo {
 public:
  std::string name;
  std::type_index type = typeid(void);
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> ownFields;
  uint32_t hooks = 0;
  // Creates a default instance (null when the class is abstract). The pointer is to T.
  std::function<void*()> create;
  std::function<void(void*)> destroy;
  // Converts a T* to a pointer to one of its registered bases, by base type.
  std::unordered_map<std::type_index, std::function<void*(void*)>> upcasts;
  bool isComponent = false;

  bool derivesFrom(std::type_index other) const;
  void* upcast(void* object, std::type_index to) const;

  // Fields of the bases first, then the class's own, each in declaration order.
  // `visit` receives the field and the object as a pointer to the field's declaring class.
  void forEachField(void* object, const std::function<void(const FieldInfo&, void*)>& visit) const;
  void forEachField(const void* object, const std::function<void(const FieldInfo&, const void*)>& visit) const;
  // Finds a field by name, in this class or a base; `declaring` receives its class.
  const FieldInfo* findField(std::string_view fieldName, const TypeInfo** declaring = nullptr) const;
  std::vector<const FieldInfo*> allFields() const;

  // Typed creation through a registered base: createAs<SerializableObject>().
  template <typename Base>
  std::unique_ptr<Base> createAs() const {
    if (!create) return nullptr;
    void* raw = create();
    void* cast = upcast(raw, typeid(Base));
    if (!cast) {
      destroy(raw);
      return nullptr;
    }
    return std::unique_ptr<Base>(static_cast<Base*>(cast));
  }
};

// Fails the read with `what` at the context's place (see ReadContext::fail).
[[noreturn]] void failField(ReadContext& context, const char* what);

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <typename V>
  TypeBuilder& field(std::string name, V T::*member, uint32_t flags = kFieldSerialized) {
    FieldInfo f;
    f.name = std::move(name);
    f.flags = flags;
    f.valueType = typeid(V);
    f.read = [member](void* o, const Json& j, ReadContext& c) {
      FieldCodec<V>::read(static_cast<T*>(o)->*member, j, c);
    };
    f.write = [member](const void* o, WriteContext& c) { return FieldCodec<V>::write(static_cast<const T*>(o)->*member, c); };
    f.copy = [member](void* d, const void* s) { static_cast<T*>(d)->*member = static_cast<const T*>(s)->*member; };
    f.address = [member](void* o) -> void* { return &(static_cast<T*>(o)->*member); };
    info_.ownFields.push_back(std::move(f));
    return *this;
  }

  // A field whose value must also pass `check` (a function of the value returning null
  // when it is fine, else what is wrong): nonsense values are refused with the file,
  // object, component and field named, not accepted silently.
  template <typename V, typename Check>
  TypeBuilder& checkedField(std::string name, V T::*member, Check check) {
    field(std::move(name), member);
    info_.ownFields.back().read = [member, check](void* o, const Json& j, ReadContext& c) {
      V& value = static_cast<T*>(o)->*member;
      FieldCodec<V>::read(value, j, c);
      if (const char* wrong = check(value)) failField(c, wrong);
    };
    return *this;
  }

  template <typename V>
  TypeBuilder& exposed(std::string name, V T::*member) {
    return field(std::move(name), member, kFieldSerialized | kFieldExposed);
  }

  // An injected field holding a pointer or Ref to the contract type.
  template <typename V>
  TypeBuilder& inject(std::string name, V T::*member, bool optional = false) {
    using Contract = typename FieldCodec<V>::Target;
    FieldInfo f;
    f.name = std::move(name);
    f.flags = kFieldInjected | (optional ? kFieldOptional : 0u);
    f.valueType = typeid(V);
    f.contract = typeid(Contract);
    f.inject = [member](void* o, void* value) { static_cast<T*>(o)->*member = V(static_cast<Contract*>(value)); };
    f.copy = [member](void* d, const void* s) { static_cast<T*>(d)->*member = static_cast<const T*>(s)->*member; };
    f.address = [member](void* o) -> void* { return &(static_cast<T*>(o)->*member); };
    info_.ownFields.push_back(std::move(f));
    return *this;
  }

  TypeInfo& info() { return info_; }

 private:
  TypeInfo& info_;
};

class TypeRegistry {
 public:
  static TypeRegistry& global();

  // Registers T under `name`, deriving from Base (void for a root class). Calling it
  // again for the same class returns the existing entry.
  template <typename T, typename Base = void>
  TypeInfo& add(std::string name);

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  template <typename T>
  const TypeInfo* find() const {
    return find(std::type_index(typeid(T)));
  }
  // Every registered class deriving from (or equal to) `base`, in registration order.
  std::vector<const TypeInfo*> derivedFrom(std::type_index base) const;

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// The registered name of a class, or its compiler name when it is not registered.
std::string typeNameOf(std::type_index type);

namespace detail {
template <typename T, typename = void>
struct HasDescribe : std::false_type {};
template <typename T>
struct HasDescribe<T, std::void_t<decltype(T::describe(std::declval<TypeBuilder<T>&>()))>> : std::true_type {};
// A class inherits its base's static describe; only call the one it declares itself.
template <typename T, typename Base>
constexpr bool declaresDescribe() {
  if constexpr (!HasDescribe<T>::value) {
    return false;
  } else if constexpr (std::is_void_v<Base> || !HasDescribe<Base>::value) {
    return true;
  } else {
    return !std::is_same_v<decltype(&T::describe), decltype(&Base::describe)>;
  }
}
template <typename T>
uint32_t componentHooks();
}  // namespace detail

template <typename T, typename Base>
TypeInfo& TypeRegistry::add(std::string name) {
  if (auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = typeid(T);
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info->create = []() -> void* { return new T(); };
  }
  info->destroy = [](void* p) { delete static_cast<T*>(p); };
  info->upcasts[typeid(T)] = [](void* p) { return p; };
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T>, "Base must be a base of T");
    const TypeInfo* base = find(typeid(Base));
    if (!base) throw std::logic_error("register the base class before " + name);
    info->base = base;
    info->isComponent = base->isComponent;
    for (const auto& [type, cast] : base->upcasts) {
      auto baseCast = cast;
      info->upcasts[type] = [baseCast](void* p) { return baseCast(static_cast<Base*>(static_cast<T*>(p))); };
    }
  }
  if constexpr (std::is_base_of_v<Component, T>) {
    info->isComponent = true;
    info->hooks = detail::componentHooks<T>();
  }
  if constexpr (detail::declaresDescribe<T, Base>()) {
    TypeBuilder<T> builder(*info);
    T::describe(builder);
  }
  TypeInfo& ref = *info;
  byName_[name] = info.get();
  byType_[typeid(T)] = info.get();
  types_.push_back(std::move(info));
  return ref;
}

}  // namespace engine

// Every class that describes fields needs the codecs of their value types.
#include "engine/core/field_codec.h"
