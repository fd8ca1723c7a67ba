#pragma once
// The dependency-injection container: bindings of contracts to single instances and
// factories, with a parent link so that project, scene and object containers nest.
//
//   Container c(world, &sceneContainer, &playerObject);
//   c.bind<IAttributesControl>().to<AttributesControl>().fromNewComponentOnNewObject("Controls");
//   c.bindInterfacesAndSelfTo<PlayerControl, IPlayerControl>().fromNewComponentOnRoot();
//   c.bindFactory<Actor, IPlayerControl*, Graph*>().fromSceneObjectPool(0).onSpawn(...);
//   c.build();                         // validates, then makes every single in binding order
//   IPlayerControl& p = c.resolve<IPlayerControl>();
//
// Lookup rule (docs/di.md): a request for contract C made to container K answers with
// K itself when C is engine::Container; otherwise the first of K, K's parent, its
// parent's parent ... that has a binding for C answers with that binding's instance
// (made on the spot when it is not made yet). A child's binding therefore shadows its
// parents'; siblings never see each other. No binding anywhere: InjectionError
// "no binding for C".
//
// Injection fills the fields a class declares with `t.inject(...)` in its describe
// (kFieldInjected). Optional fields whose contract is missing stay as they are.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/di/binding.h"
#include "engine/di/factory.h"
#include "engine/di/injection_error.h"

namespace engine {

class ObjectTemplate;
template <typename... Contracts>
class BindBuilder;
template <typename Impl>
class ConcreteBinder;
template <typename P, typename... Args>
class FactoryBinder;

class Container {
 public:
  // `root` is the container's own scene object (may be null): new components "on the
  // root" go there, and new objects are made below it unless this is a scene container.
  Container(World& world, Container* parent, SceneObject* root);
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  World& world() const { return world_; }
  Container* parent() const { return parent_; }
  SceneObject* root() const { return root_; }
  // A scene container makes its new objects as root objects of its scene and searches
  // the whole scene for components found in the hierarchy.
  Scene* scene() const { return scene_; }
  void setScene(Scene* scene) { scene_ = scene; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  bool built() const { return built_; }

  // --- Bindings (bind_builder.h, factory_binder.h) -------------------------------
  // Binds one or more contracts; `.to<Impl>()` names the class that implements them
  // (without it the first contract is its own implementation).
  template <typename C, typename... Cs>
  BindBuilder<C, Cs...> bind();
  // Binds Impl and the interfaces listed (C++ cannot list a class's bases for us).
  template <typename Impl, typename... Interfaces>
  BindBuilder<Impl, Interfaces...> bindInterfacesAndSelfTo();
  template <typename Impl, typename Interface, typename... Interfaces>
  ConcreteBinder<Impl> bindInterfacesTo();
  // A factory of P taking Args; resolved as Factory<P, Args...> (and MemoryPool<P,
  // Args...> when pooled) and, by class key, as P's type or registered name.
  template <typename P, typename... Args>
  FactoryBinder<P, Args...> bindFactory();

  // Runs an installer function on this container.
  void install(const std::function<void(Container&)>& installer) { installer(*this); }
  // Validates every binding not yet built (all problems in one InjectionError), then
  // makes their instances in binding order. Later bindings can be built by calling
  // build again.
  void build();

  // --- Resolution --------------------------------------------------------------------
  template <typename T>
  T& resolve() {
    return *static_cast<T*>(resolve(std::type_index(typeid(T))));
  }
  template <typename T>
  T* tryResolve() {
    return static_cast<T*>(tryResolve(std::type_index(typeid(T))));
  }
  // A pointer to an object of the contract type.
  void* resolve(std::type_index contract);
  void* tryResolve(std::type_index contract);
  // True when this container or a parent has a binding for the contract.
  bool hasBinding(std::type_index contract) const;
  // The container whose binding answers a request for the contract (null when none).
  const Container* answering(std::type_index contract) const;

  // --- Factories by class key ----------------------------------------------------------
  FactoryBase* tryFactoryFor(std::type_index productClass);
  // By the product's registered class name.
  FactoryBase* tryFactoryFor(std::string_view className);
  FactoryBase& factoryFor(std::type_index productClass);
  FactoryBase& factoryFor(std::string_view className);
  // A new product of the zero-argument factory bound for `productClass`, as Base
  // (the product's class must be registered as deriving from Base, or be Base).
  template <typename Base>
  Made<Base> createByKey(std::type_index productClass);
  template <typename Base>
  Made<Base> createByKey(std::string_view className);

  // --- Injection -------------------------------------------------------------------------
  void inject(Component& component);
  void inject(void* object, const TypeInfo& type);
  // A plain object, by the description registered for T (none: nothing to inject).
  template <typename T>
  void injectObject(T& object);
  // Injects every component of `object` and its descendants, inactive ones included.
  // An ObjectContext on the way gets its sub-container (parent: the container in
  // charge there) and the components below it are injected from that.
  void injectHierarchy(SceneObject& object);
  // A copy of a template or object, injected before any of its components is created.
  SceneObject& instantiate(const ObjectTemplate& source, InstantiateOptions options = {});
  SceneObject& instantiate(const SceneObject& source, InstantiateOptions options = {});

  // --- Used by the binders -----------------------------------------------------------
  // A new empty object where this container makes objects, under the object named
  // `group` (found or made) when given.
  SceneObject& createObject(const std::string& name, const std::string& group = "");
  // Adds T to `object`, injected before its onCreate.
  template <typename T>
  T& addComponentInjected(SceneObject& object);
  // The first T in this container's hierarchy, inactive objects included.
  template <typename T>
  T* findInHierarchy() const;
  // Adds "no binding for C (field F of T, ...)" to `problems` for each required
  // injected field of `type` that no binding answers.
  void checkInjectable(std::type_index type, const std::string& neededBy, std::vector<std::string>& problems) const;
  Binding& addBinding(std::vector<std::type_index> contracts);
  void addContract(Binding& binding, std::type_index contract, ContractCast cast);
  void addFactoryKey(std::type_index productClass, Binding& binding, ContractCast toFactoryBase);

 private:
  struct FactoryKey {
    Binding* binding = nullptr;
    ContractCast cast = nullptr;
  };
  void* lookup(std::type_index contract);
  void* instanceOf(Binding& binding, size_t contractIndex);
  void make(Binding& binding);
  FactoryBase* lookupFactory(std::type_index productClass);
  std::string describeContainer() const;

  World& world_;
  Container* parent_;
  SceneObject* root_;
  Scene* scene_ = nullptr;
  std::string name_;
  bool built_ = false;
  std::vector<std::unique_ptr<Binding>> bindings_;
  size_t builtCount_ = 0;
  std::unordered_map<std::type_index, std::pair<Binding*, size_t>> contracts_;
  std::unordered_map<std::type_index, FactoryKey> factories_;
  std::vector<Container*> children_;
  std::unordered_set<const Component*> created_;  // components this container made (already injected)
};

namespace detail {
// Whether T's own description declares a field the container fills. Injection goes by
// the registered description, so such a class left unregistered would be made with its
// required fields silently null.
template <typename T>
bool describesInjectedFields() {
  if constexpr (!HasDescribe<T>::value) {
    return false;
  } else {
    static const bool injected = [] {
      TypeInfo scratch;
      TypeBuilder<T> builder(scratch);
      T::describe(builder);
      for (const FieldInfo& field : scratch.ownFields)
        if (field.is(kFieldInjected)) return true;
      return false;
    }();
    return injected;
  }
}
// Throws when T declares injected fields but is not registered.
template <typename T>
void requireRegisteredIfInjected() {
  if (describesInjectedFields<T>() && !TypeRegistry::global().find<T>())
    throw InjectionError(contractName(typeid(T)) +
                         " declares injected fields but its class is not registered: register it before a container makes it");
}
}  // namespace detail

template <typename T>
void Container::injectObject(T& object) {
  detail::requireRegisteredIfInjected<T>();
  if constexpr (kIsComponent<T>) {
    inject(static_cast<Component&>(object));
  } else {
    if (const TypeInfo* type = TypeRegistry::global().find<T>()) inject(&object, *type);
  }
}

template <typename T>
T& Container::addComponentInjected(SceneObject& object) {
  detail::requireRegisteredIfInjected<T>();
  T* component = nullptr;
  if (TypeRegistry::global().find<T>()) {
    // Registered classes may declare injected fields: fill them before onCreate.
    Component& c = object.addComponent(std::make_unique<T>(), [this](Component& each) { inject(each); });
    component = static_cast<T*>(&c);
  } else {
    component = &object.addComponent<T>();  // its class declares no injected fields
  }
  created_.insert(component);
  return *component;
}

template <typename T>
T* Container::findInHierarchy() const {
  if (scene_) {
    for (SceneObject* r : scene_->rootObjects())
      if (T* t = r->getComponentInChildren<T>(true)) return t;
    return nullptr;
  }
  if (root_) return root_->getComponentInChildren<T>(true);
  return world_.findFirst<T>(true);
}

template <typename Base>
Made<Base> Container::createByKey(std::type_index productClass) {
  FactoryBase& factory = factoryFor(productClass);
  const TypeInfo* info = TypeRegistry::global().find(factory.product());
  const bool same = factory.product() == typeid(Base);
  if (!same && (!info || !info->upcasts.count(typeid(Base))))
    throw InjectionError(contractName(factory.product()) + " is not registered as a " + contractName(typeid(Base)));
  if constexpr (!kIsComponent<Base>) {
    if (factory.keepsProducts())
      throw InjectionError("the products of the pool of " + contractName(factory.product()) +
                           " stay with the pool: spawn them from the MemoryPool");
  }
  void* raw = factory.createErased();
  void* cast = same ? raw : info->upcast(raw, typeid(Base));
  if constexpr (kIsComponent<Base>) return static_cast<Base*>(cast);
  else return std::unique_ptr<Base>(static_cast<Base*>(cast));
}

template <typename Base>
Made<Base> Container::createByKey(std::string_view className) {
  return createByKey<Base>(factoryFor(className).product());
}

}  // namespace engine

#include "engine/di/bind_builder.h"
#include "engine/di/factory_binder.h"
