#pragma once
// One binding of a container: the contracts it answers for, how its single instance is
// made, and the instance once made. Built by the fluent binders (bind_builder.h,
// factory_binder.h); the container only sees this type-erased form.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Container;

// A class's name for messages: its registered name, else its C++ name without
// namespaces ("Factory<Bullet, int>").
std::string contractName(std::type_index type);

// A made instance: a pointer to the implementation class, its owner when the container
// owns it (plain objects, factories), and its life when it is a component.
struct Instance {
  void* object = nullptr;
  std::shared_ptr<void> owner;
  std::shared_ptr<LifeToken> life;
};

// Converts a pointer to the implementation into a pointer to one contract (the
// adjustment matters with multiple inheritance).
using ContractCast = void* (*)(void*);

template <typename Impl, typename Contract>
void* castToContract(void* impl) {
  return static_cast<Contract*>(static_cast<Impl*>(impl));
}

struct Binding {
  enum class State { Pending, Creating, Ready };

  std::vector<std::type_index> contracts;
  std::vector<ContractCast> casts;  // one per contract
  std::type_index implementation = typeid(void);
  std::string mode;  // how it is made, for messages: "new component on a new object"
  std::function<Instance(Container&)> create;
  // Adds a line to `problems` for everything that would make `create` fail.
  std::function<void(Container&, std::vector<std::string>& problems)> validate;
  Instance instance;
  State state = State::Pending;

  // "IFoo -> Foo (new component on a new object)".
  std::string describe() const;
};

}  // namespace engine
