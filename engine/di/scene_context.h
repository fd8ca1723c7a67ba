#pragma once
// Gives every scene its container while it loads. On the scene manager's
// `sceneBuilding` event (objects built and held, nothing created yet) it:
//   1. makes the scene container, parent: the container of the scene named by a
//      SceneParent component or by setParentScene, else the project container;
//   2. injects, then runs, the scene's SceneInstaller components (inactive ones too;
//      installers on an ObjectContext's object belong to that sub-container);
//   3. builds the container (eager singles in binding order, validation);
//   4. injects every component of the scene, inactive ones included, each from the
//      container of the nearest ObjectContext above it or the scene container.
// The scene's onCreate hooks run after that, when the scene manager releases it. A
// failure fails the scene's load with the container's message.
#include <string>
#include <unordered_map>

#include "engine/core/world_system.h"

namespace engine {

class Container;
class Scene;
class World;

class SceneContext : public WorldSystem {
 public:
  explicit SceneContext(World& world);

  // The scene's container (null when it has none).
  static Container* of(const Scene& scene);
  // The container of the loaded scene named `parentScene` becomes the parent of the
  // container of every later load of `scene`.
  void setParentScene(const std::string& scene, const std::string& parentScene);

 private:
  void onSceneBuilding(Scene& scene);
  Container* parentFor(Scene& scene);

  World& world_;
  std::unordered_map<std::string, std::string> parents_;
};

}  // namespace engine
