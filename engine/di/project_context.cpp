/*
 * Creates a world's root container under a persistent object and registers it together with the
 * system that builds scene containers. installInjection adds ProjectContext first, because
 * SceneContext looks it up through the world when a scene names no parent.
 */
#include "engine/di/project_context.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/di/scene_context.h"

namespace engine {

ProjectContext::ProjectContext(World& world, const std::vector<InstallerFunction>& installers) {
  SceneObject& root = world.createRootObject(world.persistentScene(), "ProjectContext", false);
  container_ = std::make_unique<Container>(world, nullptr, &root);
  container_->setName("project");
  for (const auto& install : installers) install(*container_);
  container_->build();
  // Runs after build, so components below the root are injected from a finished container.
  container_->injectHierarchy(root);
}

ProjectContext::~ProjectContext() = default;

Container* ProjectContext::of(World& world) {
  auto* context = world.system<ProjectContext>();
  return context ? &context->container() : nullptr;
}

void installInjection(World& world, const std::vector<InstallerFunction>& installers) {
  if (world.system<ProjectContext>()) throw InjectionError("the world already has a project container");
  world.addSystem<ProjectContext>(world, installers);
  world.addSystem<SceneContext>(world);
}

}  // namespace engine
