#pragma once
// The installer of each actor's sub-container: the general actions, then the actions
// of the level whose id it was given.
#include <string>

namespace engine {
class Container;
}

namespace game {

class PlayerActorMonoInstaller {
 public:
  explicit PlayerActorMonoInstaller(std::string value) : _value(std::move(value)) {}
  void InstallBindings(engine::Container& container) const;

 private:
  std::string _value;
};

}  // namespace game
