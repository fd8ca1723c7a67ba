/*
 * Reacts to a scene being built by giving it a container, choosing that container's parent and
 * injecting the scene's objects. The handler gathers installers and roots, resolves the parent,
 * registers the container on the scene, runs the installers, builds and injects. A named parent
 * scene must already be loaded with its own container, otherwise the lookup throws.
 */
#include "engine/di/scene_context.h"

#include <memory>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/di/object_context.h"
#include "engine/di/project_context.h"
#include "engine/di/scene_installer.h"
#include "engine/di/scene_parent.h"

namespace engine {
namespace {

// Scene-level components of type T: every one outside ObjectContext objects, in
// hierarchy order, inactive objects included.
template <typename T>
void collectSceneLevel(SceneObject& object, std::vector<T*>& out) {
  // Cuts off the whole subtree, not only this object: everything below an ObjectContext is left
  // out as well.
  if (object.getComponent<ObjectContext>()) return;
  for (T* each : object.getComponents<T>()) out.push_back(each);
  for (size_t i = 0; i < object.childCount(); ++i) collectSceneLevel(object.child(i), out);
}

}  // namespace

SceneContext::SceneContext(World& world) : world_(world) {
  // The scene manager is destroyed before the world's systems, so no unsubscribe.
  world_.scenes().sceneBuilding.subscribe(this, &SceneContext::onSceneBuilding);
}

Container* SceneContext::of(const Scene& scene) { return scene.extension<Container>(); }

void SceneContext::setParentScene(const std::string& scene, const std::string& parentScene) {
  parents_[scene] = parentScene;
}

Container* SceneContext::parentFor(Scene& scene) {
  std::string parentName;
  std::vector<SceneParent*> links;
  for (SceneObject* root : scene.rootObjects()) collectSceneLevel(*root, links);
  // The first SceneParent in hierarchy order wins; the name given to setParentScene counts only
  // when there is no such component or its field is empty.
  if (!links.empty()) parentName = links.front()->parentScene;
  if (parentName.empty())
    if (auto it = parents_.find(scene.name()); it != parents_.end()) parentName = it->second;
  if (parentName.empty()) return ProjectContext::of(world_);
  Scene* parent = world_.scenes().getSceneByName(parentName);
  if (!parent || parent == &scene)
    throw InjectionError("scene '" + scene.name() + "' needs the container of scene '" + parentName +
                         "', which is not loaded");
  Container* container = of(*parent);
  if (!container) throw InjectionError("scene '" + parentName + "' (parent of '" + scene.name() + "') has no container");
  return container;
}

void SceneContext::onSceneBuilding(Scene& scene) {
  std::vector<SceneInstaller*> installers;
  for (SceneObject* root : scene.rootObjects()) collectSceneLevel(*root, installers);
  std::vector<SceneObject*> roots = scene.rootObjects();  // before the container adds any

  // parentFor can throw here, before the scene has been given a container.
  auto container = std::make_shared<Container>(world_, parentFor(scene), installers.empty() ? nullptr : &installers.front()->object());
  container->setScene(&scene);
  container->setName("scene '" + scene.name() + "'");
  // Registered before the installers run, so SceneContext::of already finds the container while
  // they are injected and bind.
  scene.setExtension<Container>(container);
  for (SceneInstaller* each : installers) container->inject(*each);
  for (SceneInstaller* each : installers) each->installBindings(*container);
  container->build();
  for (SceneObject* root : roots) container->injectHierarchy(*root);
}

}  // namespace engine
