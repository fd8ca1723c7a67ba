#pragma once
// The installer of a robbery guard's sub-container: the actor on the container's root,
// its graph processor made with its constructor (over the container and the graph the
// host binds there), then the guard's own group: the actor's six components (as the
// general group binds them) and the factories of the guard behaviours.
//
//   sub.bind<engine::Graph>().fromInstance(&guardGraph);
//   RobberyMonoInstaller().InstallBindings(sub);
namespace engine {
class Container;
}

namespace game {

class RobberyMonoInstaller {
 public:
  void InstallBindings(engine::Container& container) const;
};

}  // namespace game
