#pragma once
// The project container: one per world, made at boot with the project's installer
// functions, alive for the whole run. Its root is the object "ProjectContext" in the
// persistent scene; the objects its bindings make go below it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/world_system.h"

namespace engine {

class Container;
class World;

using InstallerFunction = std::function<void(Container&)>;

class ProjectContext : public WorldSystem {
 public:
  // Runs the installers in order, builds the container and injects its root's subtree.
  ProjectContext(World& world, const std::vector<InstallerFunction>& installers);
  ~ProjectContext() override;

  Container& container() { return *container_; }
  // The world's project container (null when it has none).
  static Container* of(World& world);

 private:
  std::unique_ptr<Container> container_;
};

// Boots injection for a world: the project container (from `installers`) and the
// SceneContext that gives each loaded scene its container. Call once, before the first
// scene loads.
void installInjection(World& world, const std::vector<InstallerFunction>& installers = {});

}  // namespace engine
