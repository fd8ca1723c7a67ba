#pragma once
// Fluent binders of single instances (included by container.h).
//
//   c.bind<IFoo>().to<Foo>().asSingle();                      // plain class, default constructor
//   c.bind<IFoo>().to<Foo>().fromConstructor<IBar, Container>();  // Foo(IBar&, Container&)
//   c.bindInterfacesAndSelfTo<Foo, IFoo, IBar>().fromNewComponentOnNewObject("Controls");
//   c.bind<IFoo>().to<Foo>().fromNewComponentOnRoot();
//   c.bind<Menu>().fromComponentInHierarchy();                // missing: build fails
//   c.bind<Graph>().fromInstance(&graph);
//   c.bind<IFoo>().to<Foo>().fromMethod([](Container& c) { return std::make_unique<Foo>(...); });
//
// Every single is eager: build() makes them in binding order (a dependency that is
// needed earlier is made when it is needed). Components default to a new component on
// a new object named after the class; plain classes to their default constructor.
#include <memory>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/assets.h"
#include "engine/di/container.h"
#include "engine/di/object_context.h"

namespace engine {

// A constructor argument resolved from the container; converts to D& and to D*.
template <typename D>
struct InjectedArgument {
  D* value;
  operator D&() const { return *value; }
  operator D*() const { return value; }
};

template <typename Impl>
class ConcreteBinder {
 public:
  ConcreteBinder(Container& container, Binding& binding) : container_(container), binding_(binding) {
    binding_.implementation = typeid(Impl);
    if constexpr (kIsComponent<Impl>) {
      fromNewComponentOnNewObject();
    } else if constexpr (std::is_default_constructible_v<Impl> && !std::is_abstract_v<Impl>) {
      fromNew();
    } else {
      set("", nullptr, [](Container&, std::vector<std::string>& problems, const Binding& b) {
        problems.push_back(b.describe() + ": no implementation; name one with to<...>() or choose how it is made");
      });
    }
  }

  // Singles are the only lifetime; the call documents the intent.
  ConcreteBinder& asSingle() { return *this; }

  // A plain object from its default constructor, then its injected fields.
  ConcreteBinder& fromNew() {
    static_assert(!kIsComponent<Impl>, "components live on scene objects: use a fromNewComponent... mode");
    if constexpr (std::is_default_constructible_v<Impl> && !std::is_abstract_v<Impl>) {
      set("new object", [](Container& c) { return own(c, std::make_unique<Impl>()); }, checkFields);
    }
    return *this;
  }

  // A plain object built by its constructor with the listed contracts resolved as
  // arguments (each passed as D& or D*), then its injected fields.
  template <typename... Deps>
  ConcreteBinder& fromConstructor() {
    static_assert(!kIsComponent<Impl>, "components are made by their objects");
    set(
        "constructor",
        [](Container& c) { return own(c, std::make_unique<Impl>(InjectedArgument<Deps>{&c.resolve<Deps>()}...)); },
        [](Container& c, std::vector<std::string>& problems, const Binding& b) {
          (checkDep<Deps>(c, problems, b), ...);
          checkFields(c, problems, b);
        });
    return *this;
  }

  // An empty new object (named after the class) with the component, under `group`.
  ConcreteBinder& fromNewComponentOnNewObject(std::string group = "") {
    requireComponent();
    if constexpr (kIsComponent<Impl>) {
      set(
          group.empty() ? "new component on a new object" : "new component on a new object under '" + group + "'",
          [group](Container& c) {
            SceneObject& object = c.createObject(contractName(typeid(Impl)), group);
            return component(c.addComponentInjected<Impl>(object));
          },
          checkFields);
    }
    return *this;
  }

  // A new component on the container's root object.
  ConcreteBinder& fromNewComponentOnRoot() {
    requireComponent();
    if constexpr (kIsComponent<Impl>) {
      set(
          "new component on the root",
          [](Container& c) { return component(c.addComponentInjected<Impl>(*c.root())); },
          [](Container& c, std::vector<std::string>& problems, const Binding& b) {
            if (!c.root()) problems.push_back(b.describe() + ": the container has no root object");
            checkFields(c, problems, b);
          });
    }
    return *this;
  }

  // The component already on the container's root object.
  ConcreteBinder& fromComponentOnRoot() {
    requireComponent();
    if constexpr (kIsComponent<Impl>) {
      set(
          "component on the root",
          [](Container& c) {
            Impl* found = c.root() ? c.root()->getComponent<Impl>() : nullptr;
            if (!found) throw InjectionError("no " + contractName(typeid(Impl)) + " on the root of the container");
            return component(*found);
          },
          [](Container& c, std::vector<std::string>& problems, const Binding& b) {
            if (!c.root() || !c.root()->getComponent<Impl>())
              problems.push_back(b.describe() + ": no " + contractName(typeid(Impl)) + " on the root object");
          });
    }
    return *this;
  }

  // The first component of the class in the container's hierarchy (the scene of a scene
  // container, the root's subtree otherwise), inactive objects included.
  ConcreteBinder& fromComponentInHierarchy() {
    requireComponent();
    if constexpr (kIsComponent<Impl>) {
      set(
          "found in the hierarchy",
          [](Container& c) {
            Impl* found = c.findInHierarchy<Impl>();
            if (!found) throw InjectionError("no " + contractName(typeid(Impl)) + " in the hierarchy of " + c.name());
            return component(*found);
          },
          [](Container& c, std::vector<std::string>& problems, const Binding& b) {
            if (!c.findInHierarchy<Impl>())
              problems.push_back(b.describe() + ": no " + contractName(typeid(Impl)) + " in the hierarchy of " + c.name());
          });
    }
    return *this;
  }

  // The first component of the class inside a new, injected copy of a template.
  ConcreteBinder& fromComponentInNewTemplate(std::shared_ptr<const ObjectTemplate> source) {
    requireComponent();
    if constexpr (kIsComponent<Impl>) {
      set(
          "component in a new copy of a template",
          [source](Container& c) {
            InstantiateOptions options;
            options.parent = c.scene() ? nullptr : c.root();
            SceneObject& copy = c.instantiate(*source, options);
            Impl* found = copy.getComponentInChildren<Impl>(true);
            if (!found) throw InjectionError("template " + source->path + " has no " + contractName(typeid(Impl)));
            return component(*found);
          },
          [source](Container&, std::vector<std::string>& problems, const Binding& b) {
            if (!source) problems.push_back(b.describe() + ": no template given");
          });
    }
    return *this;
  }

  // A given instance, used as it is (not injected, not owned).
  ConcreteBinder& fromInstance(Impl* instance) {
    set(
        "instance",
        [instance](Container&) {
          Instance made;
          made.object = instance;
          if constexpr (std::is_base_of_v<Referable, Impl>) made.life = instance->lifeToken();
          return made;
        },
        [instance](Container&, std::vector<std::string>& problems, const Binding& b) {
          if (!instance) problems.push_back(b.describe() + ": the instance is null");
        });
    return *this;
  }

  // A method that makes the instance: `f(Container&)` returns std::unique_ptr<Impl>
  // (the container owns it) or Impl* (owned elsewhere). The result is used as it is.
  template <typename F>
  ConcreteBinder& fromMethod(F method) {
    set(
        "method",
        [method](Container& c) {
          auto made = method(c);
          using R = decltype(made);
          if constexpr (std::is_pointer_v<R>) {
            if (!made) throw InjectionError("the method bound for " + contractName(typeid(Impl)) + " returned null");
            Impl* impl = made;
            Instance out;
            out.object = impl;
            if constexpr (std::is_base_of_v<Referable, Impl>) out.life = impl->lifeToken();
            return out;
          } else {
            if (!made) throw InjectionError("the method bound for " + contractName(typeid(Impl)) + " returned null");
            std::unique_ptr<Impl> owned(std::move(made));
            Instance out;
            out.object = owned.get();
            out.owner = std::shared_ptr<Impl>(std::move(owned));
            return out;
          }
        },
        nullptr);
    return *this;
  }

 protected:
  Container& container_;
  Binding& binding_;

 private:
  using Check = std::function<void(Container&, std::vector<std::string>&, const Binding&)>;

  void set(std::string mode, std::function<Instance(Container&)> create, Check check) {
    binding_.mode = std::move(mode);
    binding_.create = std::move(create);
    Binding* b = &binding_;
    if (check)
      binding_.validate = [check = std::move(check), b](Container& c, std::vector<std::string>& problems) {
        check(c, problems, *b);
      };
    else
      binding_.validate = nullptr;
  }

  static void requireComponent() {
    static_assert(kIsComponent<Impl>, "this creation mode is for components");
  }

  static Instance own(Container& c, std::unique_ptr<Impl> made) {
    if constexpr (!std::is_abstract_v<Impl>) c.injectObject(*made);
    Instance out;
    out.object = made.get();
    out.owner = std::shared_ptr<Impl>(std::move(made));
    return out;
  }

  static Instance component(Impl& made) {
    Instance out;
    out.object = &made;
    out.life = made.lifeToken();
    return out;
  }

  static void checkFields(Container& c, std::vector<std::string>& problems, const Binding& b) {
    c.checkInjectable(typeid(Impl), b.describe(), problems);
  }

  template <typename D>
  static void checkDep(Container& c, std::vector<std::string>& problems, const Binding& b) {
    if (!std::is_same_v<D, Container> && !c.hasBinding(typeid(D)))
      problems.push_back("no binding for " + contractName(typeid(D)) + " (constructor argument of " + b.describe() + ")");
  }
};

template <typename... Contracts>
class BindBuilder : public ConcreteBinder<std::tuple_element_t<0, std::tuple<Contracts...>>> {
  using First = std::tuple_element_t<0, std::tuple<Contracts...>>;

 public:
  BindBuilder(Container& container, Binding& binding) : ConcreteBinder<First>(container, binding) {
    // Until to<Impl>() names the implementation, the first contract is its own.
    binding.casts = {castFrom<Contracts>()...};
  }

  // The class that implements every contract of this binding.
  template <typename Impl>
  ConcreteBinder<Impl> to() {
    static_assert((std::is_base_of_v<Contracts, Impl> && ...), "the implementation must derive from every contract");
    this->binding_.casts = {&castToContract<Impl, Contracts>...};
    return ConcreteBinder<Impl>(this->container_, this->binding_);
  }

 private:
  template <typename C>
  static ContractCast castFrom() {
    if constexpr (std::is_base_of_v<C, First>) return &castToContract<First, C>;
    else return nullptr;
  }
};

template <typename C, typename... Cs>
BindBuilder<C, Cs...> Container::bind() {
  Binding& b = addBinding({std::type_index(typeid(C)), std::type_index(typeid(Cs))...});
  return BindBuilder<C, Cs...>(*this, b);
}

template <typename Impl, typename... Interfaces>
BindBuilder<Impl, Interfaces...> Container::bindInterfacesAndSelfTo() {
  static_assert((std::is_base_of_v<Interfaces, Impl> && ...), "the class must derive from every interface listed");
  return bind<Impl, Interfaces...>();
}

template <typename Impl, typename Interface, typename... Interfaces>
ConcreteBinder<Impl> Container::bindInterfacesTo() {
  return bind<Interface, Interfaces...>().template to<Impl>();
}

}  // namespace engine
