#pragma once
// Fluent binder of factories and memory pools (included by container.h).
//
//   c.bindFactory<ActorWait>();                                   // Factory<ActorWait>, new ActorWait()
//   c.bindFactory<Processor, Graph*>();                           // new Processor(graph)
//   c.bindFactory<Enemy, int>().fromMethod([](Container& c, int hp) { ... });
//   c.bindFactory<PlayerControl, CharacterContainer*, PlayerType>()
//       .fromSubContainer("PlayerControl", "PlayerControls", installPlayer)
//       .fromPool(1)
//       .onSpawn([](PlayerControl& p, CharacterContainer* c, PlayerType t, auto& pool) { ... });
//
// Products are made by: fromNew (default; the constructor taking Args, else the default
// constructor, then injected fields), fromMethod, fromNewComponentOnNewObject or
// fromSubContainer (a new object with its own container; the product is resolved from
// it and the container is reused with the product). fromPool / fromSceneObjectPool put
// a memory pool in front: its items are made without arguments, and the spawn callback
// receives the arguments. Every factory is also found by its product's class key.
// A product's injected fields are filled when the product is made, so a missing binding
// fails that call ("no binding for C (field F of P, ...)"), not the container's build.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/di/container.h"
#include "engine/di/object_context.h"

namespace engine {

namespace detail {
// The made instance of a factory binding: the factory and/or pool it answers with.
template <typename P, typename... Args>
struct FactoryHolder {
  Factory<P, Args...>* factory = nullptr;  // null for pools of plain products
  MemoryPool<P, Args...>* pool = nullptr;  // null for plain factories
  FactoryBase* base = nullptr;
  std::shared_ptr<void> keep;
};
template <typename P, typename... Args>
void* holderFactory(void* holder) {
  return static_cast<FactoryHolder<P, Args...>*>(holder)->factory;
}
template <typename P, typename... Args>
void* holderPool(void* holder) {
  return static_cast<FactoryHolder<P, Args...>*>(holder)->pool;
}
template <typename P, typename... Args>
void* holderBase(void* holder) {
  return static_cast<FactoryHolder<P, Args...>*>(holder)->base;
}
}  // namespace detail

template <typename P, typename... Args>
class FactoryBinder {
 public:
  using Pool = MemoryPool<P, Args...>;

  struct Recipe {
    std::string mode = "new";
    // Makes a product for a plain factory (with the arguments) and for a pool (without).
    std::function<PoolItem<P>(Container&, Args...)> makeWith;
    std::function<PoolItem<P>(Container&)> makeItem;
    std::function<void(Container&, std::vector<std::string>&)> check;
    bool pooled = false;
    typename Pool::Settings pool;
  };

  FactoryBinder(Container& container, Binding& binding)
      : container_(container), binding_(binding), recipe_(std::make_shared<Recipe>()) {
    std::shared_ptr<Recipe> recipe = recipe_;
    Binding* b = &binding;
    binding.implementation = typeid(P);
    binding.create = [recipe](Container& c) { return recipe->pooled ? makePool(c, *recipe) : makeFactory(c, *recipe); };
    binding.validate = [recipe, b](Container& c, std::vector<std::string>& problems) {
      if (recipe->pooled && !recipe->makeItem)
        problems.push_back(b->describe() + ": pooled items are made without arguments; give a method taking only the container");
      if (!recipe->pooled && !recipe->makeWith) problems.push_back(b->describe() + ": no way to make a product");
      if (recipe->pooled && recipe->pool.sceneObjects && !kIsComponent<P>)
        problems.push_back(b->describe() + ": a scene-object pool needs component products");
      // A product's injected fields are resolved when it is made: a factory nobody calls
      // builds where its products' services are missing, and making one fails naming the
      // missing binding. Items a pool makes at build are checked with the build.
      if (recipe->check && recipe->pooled && recipe->pool.initialSize > 0) recipe->check(c, problems);
    };
    b->mode = "factory";
    if constexpr (kIsComponent<P>) {
      fromNewComponentOnNewObject();
    } else {
      fromNew();
    }
  }

  FactoryBinder& fromNew() {
    static_assert(!kIsComponent<P>, "components live on scene objects: use fromNewComponentOnNewObject");
    recipe_->mode = "new";
    if constexpr (std::is_constructible_v<P, Args...> && !std::is_abstract_v<P>) {
      recipe_->makeWith = [](Container& c, Args... args) { return own(c, std::make_unique<P>(std::forward<Args>(args)...)); };
    } else {
      recipe_->makeWith = nullptr;
    }
    if constexpr (std::is_default_constructible_v<P> && !std::is_abstract_v<P>) {
      recipe_->makeItem = [](Container& c) { return own(c, std::make_unique<P>()); };
    } else {
      recipe_->makeItem = nullptr;
    }
    recipe_->check = [](Container& c, std::vector<std::string>& problems) {
      c.checkInjectable(typeid(P), "the factory of " + contractName(typeid(P)), problems);
    };
    return *this;
  }

  // `f(Container&, Args...)` for plain factories, `f(Container&)` for pool items;
  // returns P* (a component) or std::unique_ptr<P>. The product is used as it is.
  template <typename F>
  FactoryBinder& fromMethod(F method) {
    recipe_->mode = "method";
    recipe_->check = nullptr;
    recipe_->makeWith = nullptr;
    recipe_->makeItem = nullptr;
    if constexpr (std::is_invocable_v<F&, Container&, Args...>) {
      recipe_->makeWith = [method](Container& c, Args... args) mutable {
        return item(method(c, std::forward<Args>(args)...));
      };
    }
    if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<F&, Container&>) {
      recipe_->makeItem = [method](Container& c) mutable { return item(method(c)); };
    } else if constexpr (sizeof...(Args) == 0) {
      recipe_->makeItem = [method](Container& c) mutable { return item(method(c)); };
    }
    return *this;
  }

  // A new object named `objectName` (default: the class name) under `group`, with P.
  FactoryBinder& fromNewComponentOnNewObject(std::string group = "", std::string objectName = "") {
    static_assert(kIsComponent<P>, "this creation mode is for components");
    recipe_->mode = "new component on a new object";
    auto make = [group, objectName](Container& c) {
      SceneObject& object = c.createObject(objectName.empty() ? contractName(typeid(P)) : objectName, group);
      P& product = c.addComponentInjected<P>(object);
      return item(&product);
    };
    recipe_->makeItem = make;
    recipe_->makeWith = [make](Container& c, Args...) { return make(c); };
    recipe_->check = [](Container& c, std::vector<std::string>& problems) {
      c.checkInjectable(typeid(P), "the factory of " + contractName(typeid(P)), problems);
    };
    return *this;
  }

  // Each product comes from its own sub-container, built on a new object `objectName`
  // under `group` by `install`; the product is the sub-container's P.
  FactoryBinder& fromSubContainer(std::string objectName, std::string group, std::function<void(Container&)> install) {
    static_assert(kIsComponent<P>, "sub-container products are components");
    recipe_->mode = "sub-container on a new object";
    auto make = [objectName, group, install](Container& c) {
      SceneObject& object = c.createObject(objectName.empty() ? contractName(typeid(P)) : objectName, group);
      Container& sub = ObjectContext::attach(object, c, install);
      PoolItem<P> out = item(&sub.resolve<P>());
      out.object = &object;  // the whole sub-container's object comes and goes
      out.life = object.lifeToken();
      return out;
    };
    recipe_->makeItem = make;
    recipe_->makeWith = [make](Container& c, Args...) { return make(c); };
    recipe_->check = nullptr;
    return *this;
  }

  // A memory pool of `initialSize` items made when the container builds.
  FactoryBinder& fromPool(size_t initialSize = 0) {
    if (!recipe_->pooled) container_.addContract(binding_, typeid(Pool), &detail::holderPool<P, Args...>);
    recipe_->pooled = true;
    recipe_->pool.initialSize = initialSize;
    recipe_->pool.sceneObjects = false;
    return *this;
  }
  // A pool whose items' objects are active while spawned and inactive while idle.
  FactoryBinder& fromSceneObjectPool(size_t initialSize = 0) {
    fromPool(initialSize);
    recipe_->pool.sceneObjects = true;
    return *this;
  }
  FactoryBinder& onSpawn(typename Pool::SpawnCallback callback) {
    recipe_->pool.onSpawn = std::move(callback);
    return *this;
  }
  FactoryBinder& onDespawn(typename Pool::DespawnCallback callback) {
    recipe_->pool.onDespawn = std::move(callback);
    return *this;
  }

 private:
  static PoolItem<P> own(Container& c, std::unique_ptr<P> made) {
    c.injectObject(*made);
    PoolItem<P> out;
    out.product = made.get();
    out.owned = std::move(made);
    return out;
  }

  template <typename R>
  static PoolItem<P> item(R made) {
    PoolItem<P> out;
    if constexpr (std::is_pointer_v<R>) {
      static_assert(kIsComponent<P>, "a method making plain products returns std::unique_ptr");
      if (!made) throw InjectionError("the method of the factory of " + contractName(typeid(P)) + " returned null");
      out.product = made;
      out.object = &made->object();
      out.life = made->lifeToken();
    } else {
      if (!made) throw InjectionError("the method of the factory of " + contractName(typeid(P)) + " returned null");
      out.owned = std::unique_ptr<P>(std::move(made));
      out.product = out.owned.get();
    }
    return out;
  }

  static Made<P> release(PoolItem<P>&& made) {
    if constexpr (kIsComponent<P>) return made.product;
    else return std::move(made.owned);
  }

  static Instance makeFactory(Container& c, Recipe& recipe) {
    auto make = recipe.makeWith;
    Container* owner = &c;
    auto holder = std::make_shared<detail::FactoryHolder<P, Args...>>();
    auto factory = std::make_shared<detail::BoundFactory<P, Args...>>(
        [make, owner](Args... args) { return release(make(*owner, std::forward<Args>(args)...)); });
    holder->factory = factory.get();
    holder->base = factory.get();
    holder->keep = factory;
    Instance out;
    out.object = holder.get();
    out.owner = holder;
    return out;
  }

  static Instance makePool(Container& c, Recipe& recipe) {
    auto make = recipe.makeItem;
    Container* owner = &c;
    std::function<PoolItem<P>()> makeItem = [make, owner]() { return make(*owner); };
    auto holder = std::make_shared<detail::FactoryHolder<P, Args...>>();
    if constexpr (kIsComponent<P>) {
      auto bundle = std::make_shared<detail::PoolBundle<P, Args...>>(recipe.pool, std::move(makeItem));
      holder->factory = &bundle->factory;
      holder->pool = &bundle->pool;
      holder->keep = bundle;
    } else {
      // Plain pooled products stay with the pool, so only the pool contract answers.
      auto pool = std::make_shared<Pool>(recipe.pool, std::move(makeItem));
      holder->pool = pool.get();
      holder->keep = pool;
    }
    holder->base = holder->pool;
    Instance out;
    out.object = holder.get();
    out.owner = holder;
    holder->pool->prewarm();
    return out;
  }

  Container& container_;
  Binding& binding_;
  std::shared_ptr<Recipe> recipe_;
};

template <typename P, typename... Args>
FactoryBinder<P, Args...> Container::bindFactory() {
  Binding& b = addBinding({std::type_index(typeid(Factory<P, Args...>))});
  b.casts = {&detail::holderFactory<P, Args...>};
  addFactoryKey(typeid(P), b, &detail::holderBase<P, Args...>);
  return FactoryBinder<P, Args...>(*this, b);
}

}  // namespace engine
