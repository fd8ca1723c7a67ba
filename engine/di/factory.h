#pragma once
// Factories the container binds: plain factories (`Factory<P, Args...>`) and memory
// pools (`MemoryPool<P, Args...>`) whose products are reused after a despawn.
//
// Ownership: a component product belongs to its scene object, so `create` returns a
// pointer; a plain product belongs to the caller, so `create` returns a unique_ptr.
// Pooled products always stay with their pool.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/di/binding.h"
#include "engine/di/injection_error.h"

namespace engine {

template <typename P>
inline constexpr bool kIsComponent = std::is_base_of_v<Component, P>;

// What `create` hands out for a product class.
template <typename P>
using Made = std::conditional_t<kIsComponent<P>, P*, std::unique_ptr<P>>;

// Every factory and pool, seen without its product type (factories by class key).
class FactoryBase {
 public:
  virtual ~FactoryBase() = default;
  FactoryBase(const FactoryBase&) = delete;
  FactoryBase& operator=(const FactoryBase&) = delete;

  std::type_index product() const { return product_; }
  virtual size_t argumentCount() const = 0;
  // A new product as a pointer to the product class. Zero-argument factories only; a
  // plain product from a plain factory belongs to the caller.
  virtual void* createErased() = 0;
  // True for pools: their products are never handed over.
  virtual bool keepsProducts() const { return false; }

 protected:
  explicit FactoryBase(std::type_index product) : product_(product) {}
  [[noreturn]] void needsArguments() const {
    throw InjectionError("the factory of " + contractName(product_) + " needs " + std::to_string(argumentCount()) +
                         " argument(s)");
  }

 private:
  std::type_index product_;
};

template <typename P, typename... Args>
class Factory : public FactoryBase {
 public:
  using Product = P;
  Made<P> create(Args... args) { return createProduct(std::forward<Args>(args)...); }
  size_t argumentCount() const override { return sizeof...(Args); }
  void* createErased() override {
    if constexpr (sizeof...(Args) == 0) {
      if constexpr (kIsComponent<P>) return create();
      else return create().release();
    } else {
      needsArguments();
    }
  }

 protected:
  Factory() : FactoryBase(typeid(P)) {}
  virtual Made<P> createProduct(Args... args) = 0;
};

// One pooled product: the product, its owner when it is a plain object, the scene
// object that comes and goes with it, and its life (components and objects).
template <typename P>
struct PoolItem {
  P* product = nullptr;
  std::unique_ptr<P> owned;
  SceneObject* object = nullptr;
  std::shared_ptr<LifeToken> life;
  bool alive() const { return !life || life->alive; }
};

template <typename P, typename... Args>
class MemoryPool : public FactoryBase {
 public:
  using Product = P;
  // Called after an item is taken from the pool (and activated, for scene-object pools),
  // with the arguments of the spawn.
  using SpawnCallback = std::function<void(P&, Args..., MemoryPool&)>;
  // Called before an item goes back to the pool (and is deactivated).
  using DespawnCallback = std::function<void(P&, MemoryPool&)>;

  struct Settings {
    size_t initialSize = 0;
    bool sceneObjects = false;  // spawn activates the item's object, despawn deactivates it
    SpawnCallback onSpawn;
    DespawnCallback onDespawn;
  };

  MemoryPool(Settings settings, std::function<PoolItem<P>()> make)
      : FactoryBase(typeid(P)), settings_(std::move(settings)), make_(std::move(make)) {}

  // Fills the pool to its initial size; the container calls it when it builds.
  void prewarm() {
    while (idle_.size() < settings_.initialSize) {
      PoolItem<P> item = make_();
      if (settings_.sceneObjects && item.object) item.object->setActive(false);
      idle_.push_back(std::move(item));
    }
  }

  P& spawn(Args... args) {
    PoolItem<P> item = takeIdle();
    P& product = *item.product;
    if (settings_.sceneObjects && item.object) item.object->setActive(true);
    active_.push_back(std::move(item));
    if (settings_.onSpawn) settings_.onSpawn(product, args..., *this);
    return product;
  }

  // Returns an item to the pool. Despawning what is not out of this pool is an error.
  void despawn(P& product) {
    auto it = std::find_if(active_.begin(), active_.end(), [&](const PoolItem<P>& i) { return i.product == &product; });
    if (it == active_.end())
      throw InjectionError("despawn of a " + contractName(typeid(P)) + " that is not active in its pool");
    PoolItem<P> item = std::move(*it);
    active_.erase(it);
    if (settings_.onDespawn && item.alive()) settings_.onDespawn(product, *this);
    if (settings_.sceneObjects && item.object && item.alive()) item.object->setActive(false);
    if (item.alive()) idle_.push_back(std::move(item));
  }

  // Discards every idle item (their objects are destroyed).
  void clearIdle() {
    std::vector<PoolItem<P>> idle = std::move(idle_);
    idle_.clear();
    for (auto& item : idle)
      if (item.object && item.alive()) item.object->world().destroy(*item.object);
  }

  size_t numActive() const { return active_.size(); }
  size_t numIdle() const { return idle_.size(); }
  size_t numTotal() const { return active_.size() + idle_.size(); }
  const Settings& settings() const { return settings_; }

  size_t argumentCount() const override { return sizeof...(Args); }
  bool keepsProducts() const override { return true; }
  void* createErased() override {
    if constexpr (sizeof...(Args) == 0) return &spawn();
    else needsArguments();
  }

 private:
  PoolItem<P> takeIdle() {
    // Items destroyed from outside (their scene unloaded) are dropped, not handed out.
    while (!idle_.empty()) {
      PoolItem<P> item = std::move(idle_.back());
      idle_.pop_back();
      if (item.alive()) return item;
    }
    return make_();
  }

  Settings settings_;
  std::function<PoolItem<P>()> make_;
  std::vector<PoolItem<P>> idle_;
  std::vector<PoolItem<P>> active_;
};

namespace detail {

template <typename P, typename... Args>
class BoundFactory final : public Factory<P, Args...> {
 public:
  explicit BoundFactory(std::function<Made<P>(Args...)> make) : make_(std::move(make)) {}

 protected:
  Made<P> createProduct(Args... args) override { return make_(std::forward<Args>(args)...); }

 private:
  std::function<Made<P>(Args...)> make_;
};

// A pool of components also answers for the plain factory contract: create = spawn.
template <typename P, typename... Args>
class PoolFactory final : public Factory<P, Args...> {
 public:
  explicit PoolFactory(MemoryPool<P, Args...>& pool) : pool_(pool) {}

 protected:
  Made<P> createProduct(Args... args) override { return &pool_.spawn(std::forward<Args>(args)...); }

 private:
  MemoryPool<P, Args...>& pool_;
};

template <typename P, typename... Args>
struct PoolBundle {
  PoolBundle(typename MemoryPool<P, Args...>::Settings settings, std::function<PoolItem<P>()> make)
      : pool(std::move(settings), std::move(make)), factory(pool) {}
  MemoryPool<P, Args...> pool;
  PoolFactory<P, Args...> factory;
};

}  // namespace detail
}  // namespace engine
