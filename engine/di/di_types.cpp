/*
 * Adds the container's three component classes to the global type registry, each described as
 * deriving from Component, once the core types have been registered.
 */
#include "engine/di/di_types.h"

#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/di/object_context.h"
#include "engine/di/scene_installer.h"
#include "engine/di/scene_parent.h"

namespace engine {

void registerDiTypes() {
  registerCoreTypes();
  auto& registry = TypeRegistry::global();
  registry.add<ObjectContext, Component>("ObjectContext");
  registry.add<SceneInstaller, Component>("SceneInstaller");
  registry.add<SceneParent, Component>("SceneParent");
}

}  // namespace engine
