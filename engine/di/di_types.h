#pragma once
namespace engine {
// Registers the container's components (ObjectContext, SceneInstaller, SceneParent) by
// name; calls registerCoreTypes first. Calling it again does nothing.
void registerDiTypes();
}  // namespace engine
