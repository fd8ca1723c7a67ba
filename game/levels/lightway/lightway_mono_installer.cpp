/*
 * Binds the two scene components that the light-way nodes have injected, taking the instances
 * already in the hierarchy.
 */
#include "game/levels/lightway/lightway_mono_installer.h"

#include "engine/di/container.h"
#include "game/levels/lightway/dissolver_controller.h"
#include "game/levels/lightway/lightway_scene_control.h"

namespace game {

void LightwayMonoInstaller::installBindings(engine::Container& c) {
  c.bind<LightwaySceneControl>().fromComponentInHierarchy();
  c.bind<DissolverController>().fromComponentInHierarchy();
}

}  // namespace game
