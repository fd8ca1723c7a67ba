/*
 * Answers requests for contracts from bindings kept per container, making instances on demand and
 * passing misses up the parent chain. Binding calls first record contract and factory keys; build
 * then validates pending bindings and makes them in order, though a resolve or a factory lookup
 * may make one earlier. Both routes go through make, whose Creating state exposes dependency
 * cycles. Injection fills described fields through the same lookup, so it can itself trigger
 * creation. Copied objects are injected by a hook passed to the engine's instantiate.
 */
#include "engine/di/container.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <regex>

#include "engine/core/assets.h"
#include "engine/di/object_context.h"
#include "engine/di/scene_installer.h"

namespace engine {

// A registered name wins; otherwise the compiler's name is demangled and its qualifiers are cut,
// so engine::Factory<game::Enemy, int> reads Factory<Enemy, int>.
std::string contractName(std::type_index type) {
  if (const TypeInfo* info = TypeRegistry::global().find(type)) return info->name;
  int status = 0;
  // With a null buffer the result is allocated by malloc, hence the copy into a string before
  // free. On failure the raw type name is used, and free accepts null.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  static const std::regex qualifier("[A-Za-z_][A-Za-z0-9_]*::");
  return std::regex_replace(name, qualifier, "");
}

std::string Binding::describe() const {
  std::string out;
  for (size_t i = 0; i < contracts.size(); ++i) out += (i ? ", " : "") + contractName(contracts[i]);
  // The arrow is dropped only when a single contract is its own implementation: Foo prints "Foo",
  // while IFoo made by Foo prints "IFoo -> Foo".
  if (contracts.size() != 1 || contracts[0] != implementation) out += " -> " + contractName(implementation);
  if (!mode.empty()) out += " (" + mode + ")";
  return out;
}

Container::Container(World& world, Container* parent, SceneObject* root) : world_(world), parent_(parent), root_(root) {
  if (parent_) parent_->children_.push_back(this);
  name_ = root_ ? "object '" + root_->path() + "'" : "container";
}

Container::~Container() {
  // Children outlive their parent only when their scene stays loaded: they lose the link.
  for (Container* child : children_) child->parent_ = nullptr;
  // Unlinking keeps the parent from later writing to a dead child. If the parent went first, it
  // has already set this link to null.
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  // Owned instances go in the reverse of the order they were bound.
  while (!bindings_.empty()) bindings_.pop_back();
}

Binding& Container::addBinding(std::vector<std::type_index> contracts) {
  // Bindings live on the heap because contracts_ and factories_ hold raw pointers to them, which
  // must survive growth of the vector.
  bindings_.push_back(std::make_unique<Binding>());
  Binding& b = *bindings_.back();
  b.implementation = contracts.empty() ? std::type_index(typeid(void)) : contracts.front();
  for (std::type_index c : contracts) {
    if (contracts_.count(c)) {
      // Nothing has entered contracts_ yet, so removing the new binding undoes the whole call.
      bindings_.pop_back();
      throw InjectionError(contractName(c) + " is bound twice in " + name_);
    }
  }
  for (std::type_index c : contracts) {
    // The stored number is the contract's position, shared by b.contracts and b.casts: binding A
    // and B gives A 0 and B 1.
    contracts_.emplace(c, std::make_pair(&b, b.contracts.size()));
    b.contracts.push_back(c);
  }
  // A cast left null makes instanceOf refuse that contract, so the binder has to fill these slots.
  b.casts.resize(b.contracts.size(), nullptr);
  return b;
}

// Contracts and casts must grow together. For a pooled factory, Factory<P, Args...> holds index 0
// and the pool contract added here gets index 1.
void Container::addContract(Binding& binding, std::type_index contract, ContractCast cast) {
  if (contracts_.count(contract)) throw InjectionError(contractName(contract) + " is bound twice in " + name_);
  contracts_.emplace(contract, std::make_pair(&binding, binding.contracts.size()));
  binding.contracts.push_back(contract);
  binding.casts.push_back(cast);
}

// The key is the product class alone, so two factories of one product clash here even when their
// argument lists, and therefore their contracts, differ.
void Container::addFactoryKey(std::type_index productClass, Binding& binding, ContractCast toFactoryBase) {
  if (factories_.count(productClass))
    throw InjectionError("a factory of " + contractName(productClass) + " is bound twice in " + name_);
  factories_[productClass] = FactoryKey{&binding, toFactoryBase};
}

void Container::build() {
  std::vector<std::string> problems;
  // Starting at builtCount_ skips earlier builds: after five bindings were built, two new ones are
  // visited at indexes 5 and 6. Bindings already made by an early resolve are not Pending and are
  // skipped too.
  for (size_t i = builtCount_; i < bindings_.size(); ++i)
    if (bindings_[i]->state == Binding::State::Pending && bindings_[i]->validate) bindings_[i]->validate(*this, problems);
  if (!problems.empty()) {
    std::string text = name_ + " failed to build:";
    for (const auto& p : problems) text += "\n  " + p;
    throw InjectionError(text);
  }
  // Eager singles, in binding order; bindings may be added while this runs (a made
  // component's installer, for instance), so walk by index.
  for (size_t i = builtCount_; i < bindings_.size(); ++i)
    if (bindings_[i]->state == Binding::State::Pending) make(*bindings_[i]);
  // Reached only when every make succeeded. After a throw the count stays put, so the next build
  // starts from the same place and passes over what is Ready.
  builtCount_ = bindings_.size();
  built_ = true;
}

void Container::make(Binding& b) {
  if (!b.create) throw InjectionError(b.describe() + ": no way to make it");
  // Set before create runs, because create may resolve dependencies that lead back to this
  // binding; that second request must find Creating and throw rather than recurse forever.
  b.state = Binding::State::Creating;
  try {
    b.instance = b.create(*this);
  } catch (...) {
    // Left at Creating, later requests would report a false cycle; Pending lets them try again.
    b.state = Binding::State::Pending;
    throw;
  }
  b.state = Binding::State::Ready;
}

void* Container::instanceOf(Binding& b, size_t contractIndex) {
  if (b.state == Binding::State::Creating)
    throw InjectionError("circular dependency: " + b.describe() + " is needed while it is being made");
  if (b.state == Binding::State::Pending) make(b);
  // The binding stays Ready after its object dies, so it is not remade: each later request throws.
  // Instances without a life token skip this test.
  if (b.instance.life && !b.instance.life->alive)
    throw InjectionError(b.describe() + " in " + name_ + " was destroyed");
  // One object can answer several contracts at different addresses, so each contract has its own
  // cast. A pool of plain products has a null factory, and asking it for Factory<P, Args...>
  // throws below.
  ContractCast cast = b.casts.at(contractIndex);
  void* value = cast ? cast(b.instance.object) : nullptr;
  if (!value)
    throw InjectionError(b.describe() + " does not answer for " + contractName(b.contracts[contractIndex]));
  return value;
}

void* Container::lookup(std::type_index contract) {
  if (contract == typeid(Container)) return this;
  for (Container* c = this; c; c = c->parent_) {
    auto it = c->contracts_.find(contract);
    // The instance is made by the container that owns the binding, so its dependencies are looked
    // up from there; a child's bindings never reach into a parent's instance.
    if (it != c->contracts_.end()) return c->instanceOf(*it->second.first, it->second.second);
  }
  return nullptr;
}

void* Container::resolve(std::type_index contract) {
  void* value = lookup(contract);
  if (!value) throw InjectionError("no binding for " + contractName(contract));
  return value;
}

// Null means that no binding exists. A binding that is found but circular, destroyed or failing
// still throws.
void* Container::tryResolve(std::type_index contract) { return lookup(contract); }

// Follows the same path as lookup but makes nothing, which lets validation ask about contracts
// before any instance exists.
const Container* Container::answering(std::type_index contract) const {
  if (contract == typeid(Container)) return this;
  for (const Container* c = this; c; c = c->parent_)
    if (c->contracts_.count(contract)) return c;
  return nullptr;
}

bool Container::hasBinding(std::type_index contract) const { return answering(contract) != nullptr; }

FactoryBase* Container::lookupFactory(std::type_index productClass) {
  for (Container* c = this; c; c = c->parent_) {
    auto it = c->factories_.find(productClass);
    if (it == c->factories_.end()) continue;
    Binding& b = *it->second.binding;
    if (b.state == Binding::State::Creating)
      throw InjectionError("circular dependency: " + b.describe() + " is needed while it is being made");
    // Made by its owner c, as in instanceOf, so products are injected from the container where the
    // factory was bound.
    if (b.state == Binding::State::Pending) c->make(b);
    return static_cast<FactoryBase*>(it->second.cast(b.instance.object));
  }
  return nullptr;
}

FactoryBase* Container::tryFactoryFor(std::type_index productClass) { return lookupFactory(productClass); }

FactoryBase* Container::tryFactoryFor(std::string_view className) {
  // A registered class is settled here: if it has no factory the answer is null, without trying
  // the name comparison below.
  if (const TypeInfo* info = TypeRegistry::global().find(className)) return lookupFactory(info->type);
  // Classes that are not registered go by their compiler name.
  for (Container* c = this; c; c = c->parent_)
    for (const auto& [type, key] : c->factories_)
      if (contractName(type) == className) return c->lookupFactory(type);
  return nullptr;
}

FactoryBase& Container::factoryFor(std::type_index productClass) {
  if (FactoryBase* f = tryFactoryFor(productClass)) return *f;
  throw InjectionError("no factory for " + contractName(productClass));
}

FactoryBase& Container::factoryFor(std::string_view className) {
  if (FactoryBase* f = tryFactoryFor(className)) return *f;
  throw InjectionError("no factory for " + std::string(className));
}

void Container::inject(Component& component) {
  const TypeInfo* type = component.typeInfo();
  if (!type) type = TypeRegistry::global().find(typeid(component));
  if (!type) return;  // an unregistered class declares no injected fields
  // The description works on a pointer to the most derived class, which need not be
  // where its Component part starts (class Foo : public IFoo, public Component).
  if (type->type != std::type_index(typeid(component))) return;
  // Casting to void* gives the start of the most derived object, the address the matching
  // description expects.
  inject(dynamic_cast<void*>(&component), *type);
}

void Container::inject(void* object, const TypeInfo& type) {
  if (!object) return;
  type.forEachField(object, [&](const FieldInfo& field, void* declaring) {
    if (!field.is(kFieldInjected) || !field.inject) return;
    // This may make a pending instance, so a cycle or a failed creation throws even for an
    // optional field.
    void* value = lookup(field.contract);
    if (!value) {
      if (field.is(kFieldOptional)) return;
      throw InjectionError("no binding for " + contractName(field.contract) + " (field " + field.name + " of " + type.name +
                           ", injected from " + name_ + ")");
    }
    field.inject(declaring, value);
  });
}

void Container::checkInjectable(std::type_index type, const std::string& neededBy, std::vector<std::string>& problems) const {
  const TypeInfo* info = TypeRegistry::global().find(type);
  if (!info) return;
  for (const FieldInfo* field : info->allFields()) {
    // Applies the same conditions as inject, but collects each missing contract instead of
    // stopping at the first.
    if (!field->is(kFieldInjected) || field->is(kFieldOptional) || hasBinding(field->contract)) continue;
    problems.push_back("no binding for " + contractName(field->contract) + " (field " + field->name + " of " + info->name +
                       ", needed by " + neededBy + ")");
  }
}

void Container::injectHierarchy(SceneObject& object) {
  Container* target = this;
  if (auto* context = object.getComponent<ObjectContext>()) target = &context->prepare(*this);
  // Installers were injected by the container they install; made components already are.
  const auto& components = object.components();
  // Injection can create objects and components, so the size is read again on each pass and no
  // iterator is held.
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (dynamic_cast<ObjectContext*>(c) || dynamic_cast<SceneInstaller*>(c)) continue;
    if (target->created_.count(c)) continue;
    target->inject(*c);
  }
  // Passing target rather than this makes a nested context's container a child of the nearest one
  // above it.
  for (size_t i = 0; i < object.childCount(); ++i) target->injectHierarchy(object.child(i));
}

SceneObject& Container::instantiate(const ObjectTemplate& source, InstantiateOptions options) {
  // The caller's hook is moved out and run first, so components it adds to the copy are injected
  // as well.
  auto user = std::move(options.beforeActivate);
  options.beforeActivate = [this, user](SceneObject& copy) {
    if (user) user(copy);
    injectHierarchy(copy);
  };
  return engine::instantiate(world_, source, options);
}

SceneObject& Container::instantiate(const SceneObject& source, InstantiateOptions options) {
  auto user = std::move(options.beforeActivate);
  options.beforeActivate = [this, user](SceneObject& copy) {
    if (user) user(copy);
    injectHierarchy(copy);
  };
  return engine::instantiate(world_, source, options);
}

SceneObject& Container::createObject(const std::string& name, const std::string& group) {
  // Scene containers make root objects of their scene; the others make children of
  // their root (or, without one, root objects of the active scene).
  SceneObject* parent = scene_ ? nullptr : root_;
  // With neither a scene nor a root that is in one, the world must have an active scene, since the
  // result is dereferenced.
  Scene& scene = scene_ ? *scene_ : (root_ && root_->scene() ? *root_->scene() : *world_.activeScene());
  if (!group.empty()) {
    // Only direct children, or the scene's root objects, are searched. The first call with group
    // "Controls" makes that object and later calls reuse it, unless it was destroyed.
    SceneObject* found = nullptr;
    if (parent) {
      for (size_t i = 0; i < parent->childCount() && !found; ++i)
        if (parent->child(i).name() == group && !parent->child(i).destroyed()) found = &parent->child(i);
      if (!found) found = &world_.createObject(group, parent);
    } else {
      for (SceneObject* r : scene.rootObjects())
        if (r->name() == group && !r->destroyed()) {
          found = r;
          break;
        }
      if (!found) found = &world_.createRootObject(scene, group, false);
    }
    parent = found;
  }
  if (parent) return world_.createObject(name, parent);
  return world_.createRootObject(scene, name, false);
}

}  // namespace engine
